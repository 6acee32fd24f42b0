#pragma once

/// The words of the betting tables: what a seat did last, and whether it takes part in the match.
namespace game_model {

// A seat's last action
inline constexpr int __DEFAULT__ = 0;
inline constexpr int __CHECK__ = 1;
inline constexpr int __FOLD__ = 2;
inline constexpr int __CALL__ = 3;
inline constexpr int __RAISE__ = 4;
inline constexpr int __ALL_IN__ = 5;
inline constexpr int __SMALL_BLIND__ = 6;
inline constexpr int __BIG_BLIND__ = 7;

// A seat's play state
inline constexpr int __VIEWING__ = 0;
inline constexpr int __PLAYING__ = 1;

} // namespace game_model
