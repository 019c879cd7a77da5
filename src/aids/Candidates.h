// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The candidate sets of the cells and the missing digits of every house.

#include "rules/Board.h"
#include "rules/Types.h"

// All tables are indexed from 1; slot 0 of every dimension is unused and stays 0.
struct TCandidateSets {
    // Per cell [x][y]: for an empty cell the digits that may still stand there, for a filled
    // cell exactly the bit of its own digit (a reduction that finds a contradiction may
    // clear it).
    TDigitSet Candidates[10][10]{};
    TDigitSet RowMissing[10]{};    // [y]: digits not placed in row y
    TDigitSet ColMissing[10]{};    // [x]: digits not placed in column x
    TDigitSet GroupMissing[10]{};  // [g]: digits not placed in group g
};

// Rewrites all four tables from the board's digits. Each placed digit toggles its bit in
// the missing set of its row, column and group, so a digit placed twice in a house stays
// missing there.
void ComputeCandidates(const TBoard& board, TCandidateSets& sets);

// Number of digits 1..9 in s; other bits are not looked at.
int BitCount(TDigitSet s);

// The n-th digit (n from 1) of s counting upward from 1; 0 when s holds fewer than n.
int NthDigit(TDigitSet s, int n);
