// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Virtual key codes of the keys the board reacts to in key-down events. Space and the
// digits arrive as characters in key-press events instead.

inline constexpr int KeyBack = 8;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;
inline constexpr int KeyDelete = 46;
