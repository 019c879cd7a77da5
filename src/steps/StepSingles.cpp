// SPDX-License-Identifier: GPL-3.0-or-later
// The singles. A naked single is an empty cell with one candidate left: whatever the solution,
// that digit stands there. A hidden single is a digit with one place left in a house: the house
// must hold the digit somewhere, so it stands there.

#include <bit>

#include "steps/StepRungs.h"

namespace {

void Place(TStep& step, TTechnique technique, int cell, int digit)
{
    step.technique = technique;
    step.placeCell = static_cast<std::int8_t>(cell);
    step.digit = static_cast<std::uint8_t>(digit);
    step.focusCell = static_cast<std::int8_t>(cell);
    step.pattern[cell] = DigitBit(digit);
}

}  // namespace

bool FindNakedSingle(const TStepGrid& grid, TStepScratch&, TStep& step)
{
    for (int c = 0; c < 81; ++c) {
        const TDigitSet set = grid.candidates[c];
        if (grid.digits[c] == 0 && std::popcount(set) == 1) {
            Place(step, tqNakedSingle, c, std::countr_zero(set));
            return true;
        }
    }
    return false;
}

// Groups first (the easiest to see), then rows, then columns.
bool FindHiddenSingle(const TStepGrid& grid, TStepScratch&, TStep& step)
{
    constexpr int order[27] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 0,  1,  2,  3, 4,
                               5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17};
    for (const int h : order)
        for (int d = 1; d <= 9; ++d) {
            int place = -1, count = 0;
            for (const int c : Houses.cells[h])
                if (grid.candidates[c] & DigitBit(d)) {
                    place = c;
                    ++count;
                }
            if (count == 1) {
                Place(step, tqHiddenSingle, place, d);
                step.houses = 1u << h;
                return true;
            }
        }
    return false;
}
