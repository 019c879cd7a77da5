// SPDX-License-Identifier: GPL-3.0-or-later
// Locked candidates: where a group and a line (row or column) cross.
//
// Pointing: when the places of digit d in a group all lie on one line, the group's d stands on
// that line, inside the group; the line holds d only once, so d leaves the line's cells outside
// the group.
// Claiming: when the places of d in a line all lie in one group, the line's d stands in that
// group; the group holds d only once, so d leaves the group's cells outside the line.
//
// Groups 1..9, then rows, then columns; digits 1..9 inside each house.

#include "steps/StepTools.h"

namespace {

// The cells of `from` outside the crossing with `other` lose d. Fills step when that removes
// something.
bool LockedStep(const TStepGrid& grid, TStep& step, TTechnique technique, int inHouse, int other,
                int d)
{
    const TCellSet crossing = CellSets.houses[inHouse] & CellSets.houses[other];
    if (!RemoveFromCells(grid, step, CellSets.houses[other] - crossing, d))
        return false;
    step.technique = technique;
    step.digit = static_cast<std::uint8_t>(d);
    const TCellSet places = crossing & CellsWithDigit(grid, d);
    MarkCells(step, places, d);
    step.houses = (1u << inHouse) | (1u << other);
    step.roles.base = 1u << inHouse;
    step.roles.cover = 1u << other;
    step.focusCell = static_cast<std::int8_t>(places.First());
    return true;
}

// The one house of the given kind (0 rows, 1 columns, 2 groups) that holds all the places of
// d in house h, or -1.
int OnlyHouse(const TStepGrid& grid, int h, int d, int kind)
{
    int found = -1;
    for (const int c : Houses.cells[h]) {
        if (!(grid.candidates[c] & DigitBit(d)))
            continue;
        const int other = Houses.housesOf[c][kind];
        if (found >= 0 && found != other)
            return -1;
        found = other;
    }
    return found;
}

}  // namespace

bool FindPointing(const TStepGrid& grid, TStepScratch&, TStep& step)
{
    for (int g = GroupHouse(1); g <= GroupHouse(9); ++g)
        for (int d = 1; d <= 9; ++d)
            for (int kind = 0; kind < 2; ++kind) {
                const int line = OnlyHouse(grid, g, d, kind);
                if (line >= 0 && LockedStep(grid, step, tqPointing, g, line, d))
                    return true;
            }
    return false;
}

bool FindClaiming(const TStepGrid& grid, TStepScratch&, TStep& step)
{
    for (int line = RowHouse(1); line <= ColHouse(9); ++line)
        for (int d = 1; d <= 9; ++d) {
            const int g = OnlyHouse(grid, line, d, 2);
            if (g >= 0 && LockedStep(grid, step, tqClaiming, line, g, d))
                return true;
        }
    return false;
}
