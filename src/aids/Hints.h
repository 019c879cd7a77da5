// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint finder: the next thing the solver should know, read from the candidate sets.

#include <cstdint>
#include <string>

#include "aids/Candidates.h"
#include "rules/Board.h"
#include "rules/StatusClass.h"

enum THintKind : std::uint8_t {
    hkNone = 0,              // no rule applies
    hkNoCandidate = 1,       // a cell without any candidate (row, col)
    hkSingle = 2,            // an empty cell with one candidate (row, col, digit)
    hkMissingInRow = 3,      // a digit with no place in a row (row, digit)
    hkMissingInCol = 4,      // ... in a column (col, digit)
    hkMissingInGroup = 5,    // ... in a group (group, digit)
    hkOnlyPlaceInRow = 6,    // a missing digit with one place in a row (row, digit, col)
    hkOnlyPlaceInCol = 7,    // ... in a column (col, digit, row)
    hkOnlyPlaceInGroup = 8,  // ... in a group (group, digit, row, col)
};

// The last hint found. Only the fields its kind names (see THintKind) are meaningful.
struct THint {
    std::uint8_t row = 0;    // 1..9
    std::uint8_t col = 0;    // 1..9
    std::uint8_t group = 0;  // 1..9
    std::uint8_t digit = 0;  // 1..9
    THintKind kind = hkNone;
};

// Tries the rules in this order and records the first hit in hint:
//   1. a cell whose candidate set is empty (filled cells too: only the set is looked at),
//      rows top to bottom, each left to right;
//   2. a digit that no cell of a house can hold, counting a filled cell as a place of its
//      own digit: all rows, then all columns, then all groups;
//   3. an empty cell with exactly one candidate, in reading order;
//   4. a missing digit with exactly one place: all rows, then all columns, then all groups.
// Within a house type the lowest house wins, then the lowest digit. Rules 1 and 2 are dead
// ends; rules 3 and 4 name an empty cell and the digit it must take. The counts behind
// rules 2 and 4 are fixed 9 x 9 tables per house type, filled in one pass over the cells.
void FindHint(const TBoard& board, const TCandidateSets& sets, THint& hint);

// True for the kinds that name a cell and a digit to place there (2, 6, 7, 8).
constexpr bool HintNamesCell(THintKind kind)
{
    return kind == hkSingle || kind == hkOnlyPlaceInRow || kind == hkOnlyPlaceInCol ||
           kind == hkOnlyPlaceInGroup;
}

// "rij " row " kolom " col of the hint.
std::string CellText(const THint& hint);

// The status-line text of the hint; empty for hkNone.
std::string HintText(const THint& hint);

// The colour class of the hint's text: red for dead ends, green for placements, black for none.
TStatusClass HintClass(THintKind kind);
