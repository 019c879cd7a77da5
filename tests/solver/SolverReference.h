// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain backtracking solver to hold the real one against: no sets kept between steps, no
// propagation. It refuses a board whose digits clash; then, from the digits each row, column
// and group holds, it finds the fewest choices (the digits that fit an open cell, or the open
// cells of a house that a digit it lacks fits), tries each in turn, and stops at the second
// solution.

#include "solver/Solver.h"

struct TReferenceOutcome {
    int solutions = 0;  // 0, 1 or 2 (two or more)
    TSolverDigits first{};
};

TReferenceOutcome ReferenceSolve(const TSolverDigits& digits);
