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
// groups of a stack, leave it no room.
//
// Triads: the three cells of a row within a group (a minirow) hold three different digits, and
// so do the three cells of a column within a group (a minicolumn). When no more follows from
// the above, each band looks at the digits each of its nine minirows can still take, and each
// stack at its minicolumns. A minirow with fewer than three digits ends the branch. A minirow
// with exactly three takes all three, so each leaves the other minirows of its row and its group
// (a locked set of three across the digits, which the per-digit look cannot see). And when
// three digits each have that minirow as their only one left in its row or in its group, the
// minirow is theirs and every other digit leaves it. What the triads remove starts the round
// again. This settles many boards without a solution before any search: Norvig's "hard1" with
// a few more digits, which once took more than 13,000 nodes, now fails at the start.
//
// Search: when nothing more follows, the search branches on a copy of the small state and stops
// at the second solution: on the two digits of a cell that has two (of those cells, the one
// whose two digits its open peers hold most often, so that both branches take the most
// candidates and a branch without a solution fails soon); with no such cell, on the places of a
// digit in the house where it has the fewest, unless an open cell has as few digits. Branching
// on places as well as digits keeps boards with many solutions, like Norvig's "hard1", out of
// large parts of the search that hold none. Everything lives on the stack: a call allocates
// nothing, and the same input always takes the same path.
//
// The work is counted in nodes: the start and every digit or place tried. A check has no node
// budget: every board is decided (the hardest boards the benchmark makes take about 1,300
// nodes). A caller that wants to cut a search short may still pass a budget; a search that needs
// more nodes gives up with srUndecided.

#include <array>
#include <cstdint>
#include <limits>

#include "rules/Board.h"

using TSolverDigits = std::array<std::uint8_t, 81>;  // reading order, 0 = empty

enum TSolveResult : std::uint8_t {
    srNone,       // no solution (also: clashing digits)
    srUnique,     // exactly one solution, in TSolveOutcome::solution
    srMultiple,   // at least two solutions
    srUndecided,  // the node budget a caller passed ran out first
};

struct TSolveOutcome {
    TSolveResult result = srUndecided;
    TSolverDigits solution{};  // the solution when srUnique, else all 0
    long nodes = 0;            // nodes used
};

// No budget: the search runs until it has decided.
inline constexpr long NoNodeBudget = std::numeric_limits<long>::max();

/* budget >= 1 */
TSolveOutcome SolvePuzzle(const TSolverDigits& digits, long budget = NoNodeBudget);

// The given digits of a board (kind ckGiven), every other cell empty: the puzzle statement.
TSolverDigits GivenDigitsOf(const TBoard& board);
// Every digit of a board, whatever its kind.
TSolverDigits AllDigitsOf(const TBoard& board);
