// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of status text and their colours, shared by the game and by the aids and the
// exchange that say what went wrong.

#include <cstdint>

#include "rules/Types.h"

enum TStatusClass : std::uint8_t {
    scInfo = 0,     // black: results of commands; remembered
    scError = 1,    // red: refusals and dead ends; remembered
    scHint = 2,     // green: a hint that names a digit; remembered
    scSolved = 3,   // blue: "oplossing gevonden"; remembered
    scHover = 4,    // grey: hover texts; never remembered
    scRestore = 5,  // show the remembered text again, in its own colour
};

inline constexpr TColor StatusColors[5] = {
    0x000000,  // scInfo
    0x0000FF,  // scError
    0x00D000,  // scHint
    0xFF0000,  // scSolved
    0xB0B0B0,  // scHover
};
