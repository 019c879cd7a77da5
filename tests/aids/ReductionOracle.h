// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The candidate reduction done the slow, literal way: every house searched by walking all
// of its complete assignments one by one (up to 9! = 362,880 of them), the interactions
// written out step by step on their own tables. Tests and benchmarks compare the program's
// reduction (aids/Reduction.h) with it; the program itself never uses it.

#include "aids/Candidates.h"

class TReductionOracle {
public:
    explicit TReductionOracle(TCandidateSets& sets) : sets_(sets) {}

    // Rows 1..9, columns 1..9, groups 1..9; each house loaded, searched and written back.
    void ReduceHouses();
    // Row segments built, locked and applied; then the same for the column segments.
    void ReduceInteractions();

    void LoadRowHouse(int y);
    void LoadColHouse(int x);
    void LoadGroupHouse(int g);

    // HouseUnion from HouseSets: the first assignment, then every next one, each added.
    void ReduceHouse();

    // Depth-first walk over the assignments of HouseSets, its whole state in Assignment and
    // Available. resume false: start afresh and stop at the first complete assignment;
    // resume true: go on from the one last returned. False when there is no further one.
    bool NextAssignment(bool resume);
    // HouseUnion[k] |= Assignment[k] for k = 1..9.
    void AddAssignment();

    void BuildRowSegments();
    void BuildColSegments();
    void LockSegments();
    void ApplyRowSegments();
    void ApplyColSegments();

    TDigitSet HouseSets[10]{};
    TDigitSet HouseUnion[10]{};
    // Bit d while position k holds digit d; 1 = nothing tried yet, 1024 = all tried,
    // 0 = left exhausted.
    TDigitSet Assignment[10]{};
    TDigitSet Available[10]{};  // [level k]: digits not used by positions 1..k-1
    TDigitSet Segments[4][10]{};

private:
    int level_ = 1;
    TCandidateSets& sets_;
};

// Both stages over the given sets, the oracle's way.
void OracleReduceHouses(TCandidateSets& sets);
void OracleReduceInteractions(TCandidateSets& sets);
