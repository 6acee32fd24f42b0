#pragma once

/// Local z-orders: dialogs lie over every screen, the toast and the notice banner over the dialogs.
namespace layer {

/// A table's popups lie over all that surrounds it, floating games included.
inline constexpr int tablePopup = 3;
inline constexpr int dialog = 999;
inline constexpr int notice = 9999;

} // namespace layer
