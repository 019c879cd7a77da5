// SPDX-License-Identifier: GPL-3.0-or-later
#include "steps/Rating.h"

#include "steps/StepLadder.h"

namespace {

constexpr const char* LevelNames[] = {"makkelijk", "gemiddeld", "moeilijk", "zeer moeilijk", "extreem"};

// The scores follow the order of the well-known published difficulty scales: singles, then the
// interactions of a group and a line, the subsets (naked before hidden, larger after smaller),
// the fish and the short one-digit chains, the wings, then the longer chains and the almost
// locked sets, and last the forcing chains and nets. Each level has its own band (see Rating.h),
// so the hardest score always gives the level of the hardest technique.
constexpr int Scores[tqCount] = {
    10,   // tqNakedSingle
    12,   // tqHiddenSingle
    26,   // tqPointing
    28,   // tqClaiming
    30,   // tqNakedPair
    34,   // tqHiddenPair
    36,   // tqNakedTriple
    40,   // tqHiddenTriple
    50,   // tqNakedQuad
    54,   // tqHiddenQuad
    60,   // tqXWing
    68,   // tqSwordfish
    80,   // tqJellyfish
    62,   // tqSkyscraper
    64,   // tqTwoStringKite
    66,   // tqTurbotFish
    70,   // tqSimpleColouring
    72,   // tqXYWing
    76,   // tqXYZWing
    74,   // tqWWing
    110,  // tqXChain
    120,  // tqXYChain
    140,  // tqAic
    150,  // tqAlsXz
    210,  // tqCellForcingChain
    220,  // tqHouseForcingChain
    200,  // tqContradictionChain
    250,  // tqForcingNet
};

TLevel LevelOfScore(int score)
{
    return score < 20 ? lvEasy : score < 60 ? lvMedium : score < 100 ? lvHard : score < 200 ? lvVeryHard : lvExtreme;
}

}  // namespace

std::string LevelName(TLevel level)
{
    return LevelNames[level];
}

std::optional<TLevel> LevelFromName(const std::string& name)
{
    for (int l = lvEasy; l <= lvExtreme; ++l)
        if (name == LevelNames[l])
            return static_cast<TLevel>(l);
    return std::nullopt;
}

int TechniqueScore(TTechnique technique)
{
    return technique < tqCount ? Scores[technique] : 0;
}

TLevel TechniqueLevel(TTechnique technique)
{
    return LevelOfScore(TechniqueScore(technique));
}

TRating RatePuzzle(const TSolverDigits& givens)
{
    TRating rating;
    TStepGrid grid = GridFromDigits(givens);
    TStep step;
    while (FindStep(grid, step)) {
        ApplyStep(grid, step);
        ++rating.steps;
        const int score = TechniqueScore(step.technique);
        if (score > rating.score) {
            rating.score = score;
            rating.hardest = step.technique;
        }
    }
    rating.solved = true;
    for (const std::uint8_t d : grid.digits)
        rating.solved = rating.solved && d != 0;
    rating.level = rating.solved ? LevelOfScore(rating.score) : lvExtreme;
    return rating;
}
