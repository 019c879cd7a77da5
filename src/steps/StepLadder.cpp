// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/StepLadder.h"

#include "steps/StepRungs.h"

namespace {

using TRung = bool (*)(const TStepGrid&, TStep&);

// Simplest first: the first rung that finds progress gives the step.
constexpr TRung Rungs[] = {
    FindNakedSingle,
    FindHiddenSingle,
    FindPointing, FindClaiming,
    FindNakedPair, FindHiddenPair, FindNakedTriple, FindHiddenTriple, FindNakedQuad, FindHiddenQuad,
    FindXWing, FindSwordfish, FindJellyfish,
    FindSkyscraper, FindTwoStringKite, FindTurbotFish, FindSimpleColouring,
    FindXYWing, FindXYZWing, FindWWing,
    FindXChain, FindXyChain, FindAic, FindAlsXz,
    FindCellForcingChain, FindHouseForcingChain, FindContradictionChain, FindForcingNet,
};

}  // namespace

TStepGrid GridFromDigits(const TSolverDigits& digits)
{
    TStepGrid grid;
    for (int c = 0; c < 81; ++c) {
        grid.digits[c] = digits[c];
        if (digits[c] != 0)
            continue;
        TDigitSet open = FullDigitSet;
        for (const int p : Houses.peers[c])
            open &= static_cast<TDigitSet>(~DigitBit(digits[p]));
        grid.candidates[c] = open;
    }
    return grid;
}

bool FindStep(const TStepGrid& grid, TStep& step)
{
    for (const TRung rung : Rungs) {
        step = TStep{};
        if (rung(grid, step))
            return true;
    }
    return false;
}

void ApplyStep(TStepGrid& grid, const TStep& step)
{
    if (step.placeCell >= 0) {
        const int c = step.placeCell;
        grid.digits[c] = step.digit;
        grid.candidates[c] = 0;
        for (const int p : Houses.peers[c])
            grid.candidates[p] &= static_cast<TDigitSet>(~DigitBit(step.digit));
        return;
    }
    for (int c = 0; c < 81; ++c)
        grid.candidates[c] &= static_cast<TDigitSet>(~step.removals[c]);
}
