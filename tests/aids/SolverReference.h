// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain backtracking solver to hold the real one against: no sets kept between steps, no
// propagation. It refuses a board whose digits clash, then fills the open cell that the fewest
// digits fit (by looking at its row, column and group) with each of them in turn, and stops at
// the second solution.

#include "aids/Solver.h"

struct TReferenceOutcome {
    int solutions = 0;  // 0, 1 or 2 (two or more)
    TSolverDigits first{};
};

TReferenceOutcome ReferenceSolve(const TSolverDigits& digits);
