#pragma once

/// Local z-orders: dialogs lie over every screen, the toast and the notice banner over the dialogs.
namespace layer {

inline constexpr int dialog = 999;
inline constexpr int notice = 9999;

} // namespace layer
