// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Candidate reduction: narrows the Candidates table of a TCandidateSets beyond the plain
// row/column/group rule, in two stages that one press of "reductie" runs once each:
//
//   ReduceHouses(sets);        // exact analysis of every row, column and group on its own
//   ReduceInteractions(sets);  // groups against the rows and columns that cross them
//
// Only Candidates changes: no digit is placed, RowMissing/ColMissing/GroupMissing stay as
// they are. A filled cell's set (its own digit's bit) is a fixed position of its houses; a
// house without any valid assignment empties all nine of its sets, filled cells included.
// Nothing allocates: the work storage is the small TReduction object below, which the two
// functions keep on the stack.

#include "aids/Candidates.h"

// Work storage of the reduction and its steps. Its tables mean nothing between steps other
// than the ones named in each contract; every step that fills a table overwrites it whole.
// All tables are indexed from 1; slot 0 stays unused.
class TReduction {
public:
    explicit TReduction(TCandidateSets& sets) : sets_(sets) {}

    // Rows y = 1..9, then columns x = 1..9, then groups g = 1..9: each house is loaded,
    // reduced by ReduceHouse and written back before the next one is loaded.
    void ReduceHouses();

    // BuildRowSegments, LockSegments, ApplyRowSegments, then BuildColSegments, LockSegments,
    // ApplyColSegments: the column phase sees the row phase's result.
    void ReduceInteractions();

    // Copy the nine sets of a house into HouseSets in house order and clear HouseUnion.
    // House order: a row left to right, a column top to bottom, a group row by row.
    /* 1 <= y <= 9 */ void LoadRowHouse(int y);
    /* 1 <= x <= 9 */ void LoadColHouse(int x);
    /* 1 <= g <= 9 */ void LoadGroupHouse(int g);

    // HouseUnion[k] = the digits 1..9 that position k takes in at least one assignment
    // giving each position k = 1..9 a digit of HouseSets[k], all nine digits different;
    // all nine entries 0 when there is no such assignment. Other bits of HouseSets are
    // ignored.
    void ReduceHouse();

    // Write HouseUnion back into the sets of the house, in house order.
    void StoreRowHouse(int y);
    void StoreColHouse(int x);
    void StoreGroupHouse(int g);

    // Segments[s][y] = the union of the sets of row y in stack s (columns 3s-2..3s).
    void BuildRowSegments();
    // Segments[s][x] = the union of the sets of column x in band s (rows 3s-2..3s).
    void BuildColSegments();
    // For each crossing of line k (row or column) with segment j, in the order band/stack
    // p = 1..3, line i = 1..3 within it, segment j = 1..3: a digit found in the group only
    // on line k leaves the rest of line k, a digit found on line k only in the group leaves
    // the rest of the group. Works in place; later crossings see the narrowed entries.
    void LockSegments();
    // Candidates(x, y) &= Segments[(x-1)/3 + 1][y], filled cells included.
    void ApplyRowSegments();
    // Candidates(x, y) &= Segments[(y-1)/3 + 1][x], filled cells included.
    void ApplyColSegments();

    TDigitSet HouseSets[10]{};
    TDigitSet HouseUnion[10]{};
    TDigitSet Segments[4][10]{};  // [segment 1..3][line 1..9]

private:
    enum THouseType { htRow, htCol, htGroup };
    // The set of the k-th cell (1..9) of house n (1..9) of the given type, in house order.
    TDigitSet& HouseCell(THouseType type, int n, int k);
    void LoadHouse(THouseType type, int n);
    void StoreHouse(THouseType type, int n);

    TCandidateSets& sets_;
};

// The two stages of one press, each with its own work storage on the stack.
void ReduceHouses(TCandidateSets& sets);
void ReduceInteractions(TCandidateSets& sets);
