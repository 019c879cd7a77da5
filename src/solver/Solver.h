// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact solver: does a board have no solution, exactly one, or more than one?
//
// Input is 81 digits in reading order, index (y - 1) * 9 + (x - 1), 0 for an empty cell. A
// board whose digits clash (one digit twice in a row, column or group) has no solution.
//
// Method: the board is kept digit by digit, as the set of cells each digit may still take (81
// bits in three bands of 27, see Solver.cpp for the layout). Placing a digit removes it from the
// 20 peers of its cell and removes the other digits from the cell. Counting across the nine
// sets finds the cells with one digit left (naked singles) and with none (the branch ends).
// Per digit, bit operations on each band find the houses where it has one place left (hidden
// singles) or none, and remove it where the rows and groups of a band, or the columns and
// groups of a stack, leave it no room. When nothing more follows, the search branches on a
// copy of the small state and stops at the second solution: on the two digits of a cell that
// has two (of those cells, the one with the most open peers); with no such cell, on the places
// of a digit in the house where it has the fewest, unless an open cell has as few digits.
// Branching on places as well as digits keeps boards with many solutions, like Norvig's
// "hard1", out of large parts of the search that hold none. Everything lives on the stack: a
// call allocates nothing, and the same input always takes the same path.
//
// The work is counted in nodes: the start and every digit or place tried. A search that needs more
// nodes than its budget gives up with srUndecided, so a caller that must answer at once can.

#include <array>
#include <cstdint>

#include "rules/Board.h"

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

// The budget the game gives a check it runs while the user waits. Spending all of it takes
// about 2.4 to 2.9 ms of processor time on the 2-core build machine (bench/SolverBench.cpp times
// it on "hard1" with two more digits, a board without a solution that needs 10,909 nodes to
// show it; 8 to 10 ms of wall-clock time while the machine ran at a load of about ten), far
// below the 50 ms a user notices. The famous hard puzzles need at most 213 nodes, Norvig's
// "hard1" 29, and the 10,000 boards with several solutions of the stress set at most 240.
inline constexpr long SolverNodeBudget = 10000;

/* budget >= 1 */
TSolveOutcome SolvePuzzle(const TSolverDigits& digits, long budget = SolverNodeBudget);

// The given digits of a board (kind ckGiven), every other cell empty: the puzzle statement.
TSolverDigits GivenDigitsOf(const TBoard& board);
// Every digit of a board, whatever its kind.
TSolverDigits AllDigitsOf(const TBoard& board);
