// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puzzles in the tests as 81-character lines in reading order: a digit 1..9, anything else empty.

#include <cstdint>
#include <string_view>

#include "solver/Solver.h"

inline TSolverDigits DigitsOf(std::string_view line)
{
    TSolverDigits digits{};
    for (int c = 0; c < 81; ++c)
        digits[c] = line[c] >= '1' && line[c] <= '9' ? static_cast<std::uint8_t>(line[c] - '0') : 0;
    return digits;
}
