// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line modes of the step ladder, on plain streams, before any window exists:
//   --stappen [BESTAND]  the steps that solve one puzzle, one short text a line, then the board;
//   --beoordeel          a level, a score and the hardest technique for each puzzle of a list.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "solver/Solver.h"
#include "steps/StepLadder.h"

// The exit codes of --stappen.
enum : int {
    stepsSolved = 0,     // the ladder solved the puzzle
    stepsStuck = 1,      // no rung of the ladder applied before the end
    stepsBadInput = 2,   // no puzzle could be read; one line on the error stream says why
    stepsNoUnique = 3,   // the puzzle has no solution, or more than one
};

struct TPuzzleLine {
    TSolverDigits digits{};
    std::string error;  // empty when the line is a puzzle
    bool Ok() const { return error.empty(); }
};

// A puzzle as one line of exactly 81 cells in reading order: 1..9 for a digit, "." or "0" for
// an empty cell. Blanks and a carriage return around the cells are ignored.
TPuzzleLine ReadPuzzleLine(std::string_view line);

// The 81 cells as one line, "." for an empty cell.
std::string PuzzleLineOf(const TSolverDigits& digits);

// --stappen: the given digits of the .sdk file named by file, or when file is empty the first
// line of in. Writes the steps and the board to out, a failure to err; returns the exit code.
// The steps come from findStep, the step ladder's FindStep unless a test hands in another.
int RunStepsMode(const std::string& file, std::istream& in, std::ostream& out, std::ostream& err,
                 const std::function<bool(const TStepGrid&, TStep&)>& findStep = FindStep);

// --beoordeel: one line of out for each non-empty line of in, with tabs between the fields:
// the puzzle, the level, the score and the hardest technique, and "vastgelopen" after them when
// the ladder got stuck (the level is then extreem); or the line and why it could not be rated.
// Returns 0 when every line was rated, 1 otherwise.
int RunRatingMode(std::istream& in, std::ostream& out);
