// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step of the ladder on the easy puzzle (support/Boards.h), for tests of the key "s" that
// need a removal whatever the rungs find.

#include "steps/Step.h"

// A step a pair of rungs could give: 2 leaves (3, 1) and (4, 1), whose digits are 4 and 6, so
// (4, 1) keeps only the 6. Its pattern lies in group 1, on both sides.
inline TStep RemovalStep()
{
    TStep step;
    step.technique = tqPointing;
    step.digit = 2;
    step.removals[CellIndex(3, 1)] = DigitBit(2);
    step.removals[CellIndex(4, 1)] = DigitBit(2);
    step.pattern[CellIndex(3, 2)] = DigitBit(2);
    step.patternAlt[CellIndex(2, 2)] = DigitBit(2);
    step.houses = 1u << GroupHouse(1);
    step.focusCell = static_cast<std::int8_t>(CellIndex(3, 2));
    return step;
}
