// SPDX-License-Identifier: GPL-3.0-or-later
// Candidate reduction.
//
// Houses. A house is nine positions with candidate sets; an assignment gives each position
// a digit of its own set, all nine different. A cell keeps exactly the digits it takes in
// at least one assignment. Walking all assignments costs up to 9! = 362,880 per house, so
// ReduceHouse treats the house as a bipartite graph instead (positions on one side, digits
// 1..9 on the other, an edge for every candidate) whose assignments are its perfect
// matchings:
//
//   1. Find one perfect matching by augmenting paths (Kuhn's method over bit masks). When
//      there is none the house has no assignment and all nine sets become empty.
//   2. Any other perfect matching differs from it by disjoint alternating cycles. Write
//      p -> q when position p's set holds the digit that the matching gives position q:
//      p may take q's digit instead, if q in turn can move on. So position p takes the
//      digit of q in some assignment exactly when q == p or q reaches p (the step p -> q
//      then closes a cycle). The reachability of these nine nodes is a transitive closure
//      of nine 9-bit rows (Warshall).
//
// This gives the same sets as the full enumeration at a few hundred machine operations per
// house. Houses are taken rows, columns, groups, each written back before the next one is
// loaded, so later houses work on sets already narrowed.
//
// Interactions. Segments[s][k] is the union of the sets where line k (a row or a column)
// crosses the group in segment s of it. LockSegments compares, for every crossing, the
// rest of the line with the rest of the group: a digit that only one of the two still
// holds must lie in the crossing, so it is removed from the other one.

#include "aids/Reduction.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace {

using TMask = std::uint16_t;  // 9-bit masks: bit b stands for position b or digit b + 1

// Tries to give position p a digit, moving earlier positions to other digits along an
// augmenting path. `tried` collects the digits already visited in this search.
bool Augment(int p, const TMask adjacent[9], int owner[9], int digitOf[9], TMask& tried)
{
    for (TMask free = adjacent[p] & ~tried; free != 0; free &= free - 1) {
        const int b = std::countr_zero(free);
        tried |= TMask(1u << b);
        if (owner[b] < 0 || Augment(owner[b], adjacent, owner, digitOf, tried)) {
            owner[b] = p;
            digitOf[p] = b;
            return true;
        }
    }
    return false;
}

}  // namespace

void TReduction::ReduceHouse()
{
    TMask adjacent[9];
    for (int p = 0; p < 9; ++p)
        adjacent[p] = TMask((HouseSets[p + 1] & FullDigitSet) >> 1);

    // 1. A perfect matching: owner[b] is the position holding digit b + 1, digitOf[p] the
    // digit bit of position p. A greedy pass first, then augmenting paths for the rest.
    int owner[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int digitOf[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    TMask used = 0;
    for (int p = 0; p < 9; ++p)
        if (const TMask free = adjacent[p] & ~used; free != 0) {
            const int b = std::countr_zero(free);
            owner[b] = p;
            digitOf[p] = b;
            used |= TMask(1u << b);
        }
    for (int p = 0; p < 9; ++p) {
        if (digitOf[p] >= 0)
            continue;
        TMask tried = 0;
        if (!Augment(p, adjacent, owner, digitOf, tried)) {
            for (int k = 1; k <= 9; ++k)
                HouseUnion[k] = 0;
            return;
        }
    }

    // 2. reach[p]: the positions reachable from p, p itself included.
    TMask reach[9];
    for (int p = 0; p < 9; ++p) {
        reach[p] = TMask(1u << p);
        for (TMask digits = adjacent[p]; digits != 0; digits &= digits - 1)
            reach[p] |= TMask(1u << owner[std::countr_zero(digits)]);
    }
    for (int q = 0; q < 9; ++q)
        for (int p = 0; p < 9; ++p)
            if (reach[p] & (1u << q))
                reach[p] |= reach[q];

    for (int p = 0; p < 9; ++p) {
        TMask takes = 0;
        for (int q = 0; q < 9; ++q)
            if (reach[q] & (1u << p))
                takes |= TMask(1u << digitOf[q]);
        HouseUnion[p + 1] = TDigitSet((takes & adjacent[p]) << 1);
    }
}

TDigitSet& TReduction::HouseCell(THouseType type, int n, int k)
{
    switch (type) {
    case htRow:
        return sets_.Candidates[k][n];
    case htCol:
        return sets_.Candidates[n][k];
    case htGroup:
        break;
    }
    return sets_.Candidates[GroupLeft(n) + (k - 1) % 3][GroupTop(n) + (k - 1) / 3];
}

void TReduction::LoadHouse(THouseType type, int n)
{
    for (int k = 1; k <= 9; ++k) {
        HouseSets[k] = HouseCell(type, n, k);
        HouseUnion[k] = 0;
    }
}

void TReduction::StoreHouse(THouseType type, int n)
{
    for (int k = 1; k <= 9; ++k)
        HouseCell(type, n, k) = HouseUnion[k];
}

void TReduction::LoadRowHouse(int y) { LoadHouse(htRow, y); }
void TReduction::LoadColHouse(int x) { LoadHouse(htCol, x); }
void TReduction::LoadGroupHouse(int g) { LoadHouse(htGroup, g); }
void TReduction::StoreRowHouse(int y) { StoreHouse(htRow, y); }
void TReduction::StoreColHouse(int x) { StoreHouse(htCol, x); }
void TReduction::StoreGroupHouse(int g) { StoreHouse(htGroup, g); }

void TReduction::ReduceHouses()
{
    for (const THouseType type : {htRow, htCol, htGroup})
        for (int n = 1; n <= 9; ++n) {
            LoadHouse(type, n);
            ReduceHouse();
            StoreHouse(type, n);
        }
}

void TReduction::BuildRowSegments()
{
    for (int s = 1; s <= 3; ++s)
        for (int y = 1; y <= 9; ++y)
            Segments[s][y] = sets_.Candidates[3 * s - 2][y] | sets_.Candidates[3 * s - 1][y] |
                             sets_.Candidates[3 * s][y];
}

void TReduction::BuildColSegments()
{
    for (int s = 1; s <= 3; ++s)
        for (int x = 1; x <= 9; ++x)
            Segments[s][x] = sets_.Candidates[x][3 * s - 2] | sets_.Candidates[x][3 * s - 1] |
                             sets_.Candidates[x][3 * s];
}

void TReduction::LockSegments()
{
    for (int p = 1; p <= 3; ++p) {
        const int first = 3 * (p - 1);  // line k = first + i
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                const int k = first + i;
                TDigitSet restOfLine = 0;   // line k outside segment j
                TDigitSet restOfGroup = 0;  // segment j outside line k
                for (int a = 1; a <= 3; ++a) {
                    if (a != j)
                        restOfLine |= Segments[a][k];
                    if (a != i)
                        restOfGroup |= Segments[j][first + a];
                }
                const TDigitSet keep = restOfLine & restOfGroup;
                for (int a = 1; a <= 3; ++a) {
                    if (a != j)
                        Segments[a][k] &= keep;
                    if (a != i)
                        Segments[j][first + a] &= keep;
                }
            }
    }
}

void TReduction::ApplyRowSegments()
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            sets_.Candidates[x][y] &= Segments[(x - 1) / 3 + 1][y];
}

void TReduction::ApplyColSegments()
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            sets_.Candidates[x][y] &= Segments[(y - 1) / 3 + 1][x];
}

void TReduction::ReduceInteractions()
{
    BuildRowSegments();
    LockSegments();
    ApplyRowSegments();
    BuildColSegments();
    LockSegments();
    ApplyColSegments();
}

void ReduceHouses(TCandidateSets& sets)
{
    TReduction(sets).ReduceHouses();
}

void ReduceInteractions(TCandidateSets& sets)
{
    TReduction(sets).ReduceInteractions();
}
