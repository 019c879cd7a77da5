// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact solver: does a board have no solution, exactly one, or more than one?
//
// Input is 81 digits in reading order, index (y - 1) * 9 + (x - 1), 0 for an empty cell. A
// board whose digits clash (one digit twice in a row, column or group) has no solution.
//
// Method: every cell keeps a 9-bit set of the digits it may still take (bit d - 1 for digit
// d). Placing a digit removes it from the 20 peers of its cell; a peer left with one digit is
// placed in turn (naked single), a peer left with none ends the branch. When that runs dry,
// every row, column and group is scanned once: a digit that can go nowhere ends the branch, a
// digit with one place left is placed (hidden single). When nothing more follows, the search
// tries each digit of an open cell with the fewest digits, on a copy of the sets, and stops
// at the second solution. Everything lives on the stack: a call allocates nothing, and the
// same input always takes the same path.
//
// The work is counted in nodes: the start and every digit tried. A search that needs more
// nodes than its budget gives up with srUndecided, so a caller that must answer at once can.

#include <array>
#include <cstdint>

#include "core/Board.h"

using TSolverDigits = std::array<std::uint8_t, 81>;  // reading order, 0 = empty

enum TSolveResult : std::uint8_t {
    srNone,       // no solution (also: clashing digits)
    srUnique,     // exactly one solution, in TSolveOutcome::solution
    srMultiple,   // at least two solutions
    srUndecided,  // the node budget ran out first
};

struct TSolveOutcome {
    TSolveResult result = srUndecided;
    TSolverDigits solution{};  // the solution when srUnique, else all 0
    long nodes = 0;            // nodes used
};

// The budget the game gives a check it runs while the user waits: the whole budget takes about
// 3.4 ms on the 2-core build machine (bench/SolverBench.cpp measures it), far below the 50 ms a
// user notices, while the famous hard puzzles need at most 678 nodes.
inline constexpr long SolverNodeBudget = 10000;

/* budget >= 1 */
TSolveOutcome SolvePuzzle(const TSolverDigits& digits, long budget = SolverNodeBudget);

// The given digits of a board (kind ckGiven), every other cell empty: the puzzle statement.
TSolverDigits GivenDigitsOf(const TBoard& board);
// Every digit of a board, whatever its kind.
TSolverDigits AllDigitsOf(const TBoard& board);
