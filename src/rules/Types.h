// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small value types shared by the whole program.

#include <cstdint>

// A set of digits: bit d (1..9) stands for digit d; bit 0 and bits 10..15 stay clear.
//
//   bit  15 ........ 10 | 9 8 7 6 5 4 3 2 1 | 0
//        always 0       |  digits 9 .. 1    | always 0
using TDigitSet = std::uint16_t;
inline constexpr TDigitSet FullDigitSet = 1022;  // $3FE: all nine digits

constexpr TDigitSet DigitBit(int d) { return static_cast<TDigitSet>(1u << d); }

// A colour written $00BBGGRR: red in the low byte, blue in the high one.
using TColor = std::uint32_t;
