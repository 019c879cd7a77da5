// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The states of a button in a button array, shared by the control that draws them and the
// game that reacts to them.

#include <cstdint>

enum TBtnStatus : std::uint8_t {
    stHidden = 0,
    stFlat = 1,  // up
    stDown = 2,
    stHI = 3,    // highlighted: a look only, never stored
};

enum TBtnShape : std::uint8_t { bsFlat = 0, bs3D = 1 };

enum TBtnMode : std::uint8_t { bmPush = 0, bmLatch = 1, bmToggle = 2 };
