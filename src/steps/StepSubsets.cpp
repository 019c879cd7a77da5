// SPDX-License-Identifier: GPL-3.0-or-later
// Naked and hidden subsets of size n (2 pairs, 3 triples, 4 quads) inside one house.
//
// Naked: n empty cells of a house whose candidates together are only n digits. Each of those
// cells takes one of the n digits, all different, so the n digits fill exactly these cells;
// no other cell of the house (nor of any other house holding all n cells) can take one of them.
// Hidden: n digits of a house whose places together are only n cells. The house holds each of
// the n digits once, so they fill exactly these n cells, and no other digit fits in them.
//
// Rows 1..9, then columns, then groups; inside a house the combinations in increasing order.

#include <bit>

#include "steps/StepTools.h"

namespace {

constexpr TTechnique NakedOf[5] = {tqCount, tqCount, tqNakedPair, tqNakedTriple, tqNakedQuad};
constexpr TTechnique HiddenOf[5] = {tqCount, tqCount, tqHiddenPair, tqHiddenTriple, tqHiddenQuad};

bool FindNaked(const TStepGrid& grid, TStep& step, int n)
{
    for (int h = 0; h < 27; ++h) {
        // The open cells with 2..n candidates: the only ones that can be part of the subset.
        int cells[9], count = 0;
        for (const int c : Houses.cells[h])
            if (grid.digits[c] == 0 && std::popcount(grid.candidates[c]) >= 2 &&
                std::popcount(grid.candidates[c]) <= n)
                cells[count++] = c;
        if (count < n)
            continue;
        int idx[4] = {0, 1, 2, 3};
        do {
            TDigitSet digits = 0;
            TCellSet subset;
            for (int i = 0; i < n; ++i) {
                digits |= grid.candidates[cells[idx[i]]];
                subset.Add(cells[idx[i]]);
            }
            if (std::popcount(digits) != n)
                continue;
            bool any = false;
            std::uint32_t houses = 0;
            for (int other = 0; other < 27; ++other) {
                if ((CellSets.houses[other] & subset) != subset)
                    continue;
                houses |= 1u << other;
                (CellSets.houses[other] - subset).ForEach([&](int c) {
                    any = Remove(grid, step, c, digits) || any;
                });
            }
            if (!any)
                continue;
            step.technique = NakedOf[n];
            subset.ForEach([&](int c) { step.pattern[c] = grid.candidates[c]; });
            step.houses = houses;
            step.focusCell = static_cast<std::int8_t>(subset.First());
            return true;
        } while (NextCombination(idx, n, count));
    }
    return false;
}

bool FindHidden(const TStepGrid& grid, TStep& step, int n)
{
    for (int h = 0; h < 27; ++h) {
        // The digits with 2..n places: a digit with one place is a hidden single, and one with
        // none leaves the house without a valid filling.
        int digits[9], count = 0;
        unsigned places[10] = {};
        for (int d = 1; d <= 9; ++d) {
            places[d] = PlacesOf(grid, h, d);
            if (std::popcount(places[d]) >= 2 && std::popcount(places[d]) <= n)
                digits[count++] = d;
        }
        if (count < n)
            continue;
        int idx[4] = {0, 1, 2, 3};
        do {
            unsigned where = 0;
            TDigitSet subset = 0;
            for (int i = 0; i < n; ++i) {
                where |= places[digits[idx[i]]];
                subset |= DigitBit(digits[idx[i]]);
            }
            if (std::popcount(where) != n)
                continue;
            bool any = false;
            for (int k = 0; k < 9; ++k)
                if (where & (1u << k))
                    any = Remove(grid, step, Houses.cells[h][k], static_cast<TDigitSet>(~subset)) || any;
            if (!any)
                continue;
            step.technique = HiddenOf[n];
            for (int k = 0; k < 9; ++k)
                if (where & (1u << k)) {
                    const int c = Houses.cells[h][k];
                    step.pattern[c] = grid.candidates[c] & subset;
                    if (step.focusCell < 0)
                        step.focusCell = static_cast<std::int8_t>(c);
                }
            step.houses = 1u << h;
            return true;
        } while (NextCombination(idx, n, count));
    }
    return false;
}

}  // namespace

bool FindNakedPair(const TStepGrid& grid, TStepScratch&, TStep& step) { return FindNaked(grid, step, 2); }
bool FindHiddenPair(const TStepGrid& grid, TStepScratch&, TStep& step) { return FindHidden(grid, step, 2); }
bool FindNakedTriple(const TStepGrid& grid, TStepScratch&, TStep& step) { return FindNaked(grid, step, 3); }
bool FindHiddenTriple(const TStepGrid& grid, TStepScratch&, TStep& step) { return FindHidden(grid, step, 3); }
bool FindNakedQuad(const TStepGrid& grid, TStepScratch&, TStep& step) { return FindNaked(grid, step, 4); }
bool FindHiddenQuad(const TStepGrid& grid, TStepScratch&, TStep& step) { return FindHidden(grid, step, 4); }
