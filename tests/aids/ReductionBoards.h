// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boards for the reduction's tests and benchmarks, in the row notation of support/Boards.h.

#include <array>
#include <string_view>

// A hard puzzle with one solution (21 givens). Neither stage of the reduction narrows any of
// its sets, so a press does the full work on every house and changes nothing.
inline const std::array<std::string_view, 9> HardPuzzle = {
    "8........", "..36.....", ".7..9.2..", ".5...7...", "....457..",
    "...1...3.", "..1....68", "..85...1.", ".9....4.."};

// No digit repeats, but the empty cells (2, 1) and (3, 1) can only take 5: row 1 has no
// valid assignment, and a press empties every set on the board.
inline const std::array<std::string_view, 9> OnlyFiveTwiceInRow = {
    "9..1234..", ".........", ".........", ".6.......", ".7.......",
    ".8.......", "..6......", "..7......", "..8......"};
