// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small tools the rungs share: a set of cells as two words, the peers of every cell as such a
// set, the places of a digit in a house, and the marking of a step's pattern and removals.
// Internal to the rungs; everything is fixed-size and allocates nothing.

#include <bit>
#include <cstdint>

#include "steps/StepRungs.h"

// A set of cells 0..80: bit c of lo for c < 64, bit c - 64 of hi for the rest.
struct TCellSet {
    std::uint64_t lo = 0;
    std::uint64_t hi = 0;

    constexpr void Add(int c) { (c < 64 ? lo : hi) |= std::uint64_t{1} << (c & 63); }
    constexpr bool Has(int c) const { return ((c < 64 ? lo : hi) >> (c & 63)) & 1; }
    constexpr bool Empty() const { return (lo | hi) == 0; }
    constexpr int Count() const { return std::popcount(lo) + std::popcount(hi); }
    // The lowest cell, or -1 when empty.
    constexpr int First() const
    {
        return lo != 0 ? std::countr_zero(lo) : hi != 0 ? 64 + std::countr_zero(hi) : -1;
    }
    friend constexpr TCellSet operator&(TCellSet a, TCellSet b) { return {a.lo & b.lo, a.hi & b.hi}; }
    friend constexpr TCellSet operator|(TCellSet a, TCellSet b) { return {a.lo | b.lo, a.hi | b.hi}; }
    friend constexpr TCellSet operator-(TCellSet a, TCellSet b) { return {a.lo & ~b.lo, a.hi & ~b.hi}; }
    friend constexpr bool operator==(TCellSet a, TCellSet b) = default;
    // Calls f(cell) for every cell, lowest first.
    template <class F>
    constexpr void ForEach(F f) const
    {
        for (std::uint64_t w = lo; w != 0; w &= w - 1)
            f(std::countr_zero(w));
        for (std::uint64_t w = hi; w != 0; w &= w - 1)
            f(64 + std::countr_zero(w));
    }
};

struct TCellSetTables {
    TCellSet peers[81]{};   // the 20 cells that see a cell
    TCellSet houses[27]{};  // the nine cells of a house

    constexpr TCellSetTables()
    {
        for (int c = 0; c < 81; ++c)
            for (const int p : Houses.peers[c])
                peers[c].Add(p);
        for (int h = 0; h < 27; ++h)
            for (const int c : Houses.cells[h])
                houses[h].Add(c);
    }
};
inline constexpr TCellSetTables CellSets{};

// The cells that see every cell of cells (all cells when cells is empty).
constexpr TCellSet SeeingAll(TCellSet cells)
{
    TCellSet seeing{~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1};
    cells.ForEach([&](int c) { seeing = seeing & CellSets.peers[c]; });
    return seeing;
}

// The empty cells whose candidates hold digit d.
inline TCellSet CellsWithDigit(const TStepGrid& grid, int d)
{
    TCellSet cells;
    for (int c = 0; c < 81; ++c)
        if (grid.candidates[c] & DigitBit(d))
            cells.Add(c);
    return cells;
}

// Bit k (0..8) set when the k-th cell of house h holds candidate d.
inline unsigned PlacesOf(const TStepGrid& grid, int h, int d)
{
    unsigned places = 0;
    for (int k = 0; k < 9; ++k)
        if (grid.candidates[Houses.cells[h][k]] & DigitBit(d))
            places |= 1u << k;
    return places;
}

// Removes the digits of digits that cell still holds; true when there was one.
inline bool Remove(const TStepGrid& grid, TStep& step, int cell, TDigitSet digits)
{
    digits &= grid.candidates[cell];
    step.removals[cell] |= digits;
    return digits != 0;
}

// Removes digit d from every cell of cells that holds it; true when there was one.
inline bool RemoveFromCells(const TStepGrid& grid, TStep& step, TCellSet cells, int d)
{
    bool any = false;
    cells.ForEach([&](int c) { any = Remove(grid, step, c, DigitBit(d)) || any; });
    return any;
}

// A house that holds every cell of cells (the first in house order), or -1.
constexpr int HouseOfAll(TCellSet cells)
{
    for (int h = 0; h < 27; ++h)
        if ((CellSets.houses[h] & cells) == cells)
            return h;
    return -1;
}

// The chain node of digit d in cells (1..3 of them), on or off, reached by rule in house.
inline TStepNode StepNodeOf(TCellSet cells, int d, bool on, TNodeRule rule, int house)
{
    TStepNode node;
    node.digit = static_cast<std::uint8_t>(d);
    node.on = on;
    node.rule = rule;
    node.house = static_cast<std::int8_t>(house);
    cells.ForEach([&](int c) {
        if (node.count < 3)
            node.cells[node.count++] = static_cast<std::int8_t>(c);
    });
    return node;
}

// Marks digit d of every cell of cells in the pattern (or in its second colour).
inline void MarkCells(TStep& step, TCellSet cells, int d, bool alt = false)
{
    cells.ForEach([&](int c) { (alt ? step.patternAlt : step.pattern)[c] |= DigitBit(d); });
}

// The next k-subset of 0..n-1 in increasing order after idx (first call: 0, 1, ..., k-1);
// false after the last.
inline bool NextCombination(int* idx, int k, int n)
{
    int i = k - 1;
    while (i >= 0 && idx[i] == n - k + i)
        --i;
    if (i < 0)
        return false;
    ++idx[i];
    for (int j = i + 1; j < k; ++j)
        idx[j] = idx[j - 1] + 1;
    return true;
}
