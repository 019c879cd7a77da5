// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// New puzzles at a chosen level.
//
// Method: a random full grid (filled cell by cell, the cell with the fewest digits first, its
// digits in random order), then its digits taken away in random order, a cell together with
// its mirror under a half turn, as long as the solver still finds exactly one solution. What
// is left is a puzzle from which no further pair can be taken. The step ladder then runs on it
// as far as the level allows: where it needs a harder technique (or gets stuck), the puzzle
// gets back the solution's digits of a random cell still open there (and of its mirror), up to
// a few times, which lets the ladder get further; a puzzle that turns out easier than the level
// is dropped and the next grid tried. RatePuzzle has the last word. For "makkelijk" a pair is
// only taken away while the singles alone still solve the puzzle, so the first grid succeeds;
// for the other levels a puzzle the singles solve is dropped at once.
//
// Last, the puzzle is made minimal at its level: each pair of givens (and the centre alone) is
// tried again, in random order and pass after pass until none can go, and stays out when the
// puzzle keeps one solution and its level (for "makkelijk": the singles still solve it). The
// solver decides first and the ladder rates only a puzzle that is still unique, which keeps this
// cheap: most pairs fail on uniqueness already.
//
// The same seed always gives the same puzzle (std::mt19937, no other source of chance).

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "steps/Rating.h"
#include "solver/Solver.h"

struct TGeneratorOptions {
    bool symmetric = true;                       // givens symmetric under a half turn
    const std::atomic<bool>* cancel = nullptr;   // set from another thread to stop
};

struct TGenerated {
    TSolverDigits givens{};  // reading order, 0 = empty
    TSolverDigits solution{};
    int tries = 0;           // grids made until one had the level
};

// A puzzle with exactly one solution that RatePuzzle rates at level. Runs until it finds one;
// nullopt only when options.cancel was set.
std::optional<TGenerated> GeneratePuzzle(TLevel level, std::uint64_t seed, const TGeneratorOptions& options = {});

// True when no given of givens can be taken away, with its mirror under a half turn when
// symmetric (the centre alone), while the puzzle keeps exactly one solution and RatePuzzle's
// level (for lvEasy: the singles still solve it). Every puzzle GeneratePuzzle returns is so.
bool IsMinimalAtLevel(const TSolverDigits& givens, TLevel level, bool symmetric = true);

// True when naked and hidden singles alone fill every cell of digits (then it has one solution).
bool SolvedBySingles(const TSolverDigits& digits);
