// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StepCommands.h"

#include <istream>
#include <ostream>

#include "steps/Rating.h"
#include "steps/StepText.h"
#include "exchange/PuzzleFile.h"

namespace {

std::string_view Trimmed(std::string_view line)
{
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

// Why a puzzle without exactly one solution cannot be followed to its end; empty otherwise.
std::string SolutionProblem(const TSolverDigits& digits)
{
    switch (SolvePuzzle(digits).result) {
    case srNone: return "deze opgave heeft geen oplossing";
    case srMultiple: return "deze opgave heeft meer dan één oplossing";
    default: return "";
    }
}

bool Full(const TStepGrid& grid)
{
    for (const std::uint8_t d : grid.digits)
        if (d == 0)
            return false;
    return true;
}

}  // namespace

TPuzzleLine ReadPuzzleLine(std::string_view line)
{
    TPuzzleLine result;
    line = Trimmed(line);
    if (line.size() != 81) {
        result.error = "geen 81 tekens maar " + std::to_string(line.size());
        return result;
    }
    for (int i = 0; i < 81; ++i) {
        const char ch = line[i];
        if (ch >= '1' && ch <= '9') {
            result.digits[i] = static_cast<std::uint8_t>(ch - '0');
        } else if (ch != '.' && ch != '0') {
            result.error = "teken " + std::to_string(i + 1) + " is geen cijfer, . of 0";
            return result;
        }
    }
    return result;
}

std::string PuzzleLineOf(const TSolverDigits& digits)
{
    std::string line(81, '.');
    for (int i = 0; i < 81; ++i)
        if (digits[i] != 0)
            line[i] = static_cast<char>('0' + digits[i]);
    return line;
}

int RunStepsMode(const std::string& file, std::istream& in, std::ostream& out, std::ostream& err,
                 const std::function<bool(const TStepGrid&, TStep&)>& findStep)
{
    TSolverDigits givens{};
    if (!file.empty()) {
        const TPuzzleFileRead read = ReadPuzzleFile(file);
        if (!read.Ok()) {
            err << "zifferon: " << read.error << "\n";
            return stepsBadInput;
        }
        TBoard board{};
        RecordIntoBoard(read.record, board);
        givens = GivenDigitsOf(board);
    } else {
        std::string line;
        if (!std::getline(in, line)) {
            err << "zifferon: geen puzzel op de invoer; verwacht een regel van 81 tekens\n";
            return stepsBadInput;
        }
        const TPuzzleLine puzzle = ReadPuzzleLine(line);
        if (!puzzle.Ok()) {
            err << "zifferon: de invoer is geen puzzel: " << puzzle.error << "\n";
            return stepsBadInput;
        }
        givens = puzzle.digits;
    }
    const std::string problem = SolutionProblem(givens);
    if (!problem.empty()) {
        err << "zifferon: " << problem << "\n";
        return stepsNoUnique;
    }
    TStepGrid grid = GridFromDigits(givens);
    TStep step;
    while (!Full(grid) && findStep(grid, step)) {
        out << StepShortText(step) << "\n";
        ApplyStep(grid, step);
    }
    out << PuzzleLineOf(grid.digits) << "\n";
    return Full(grid) ? stepsSolved : stepsStuck;
}

int RunRatingMode(std::istream& in, std::ostream& out)
{
    int code = 0;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = Trimmed(line);
        if (text.empty())
            continue;
        const TPuzzleLine puzzle = ReadPuzzleLine(text);
        std::string problem = puzzle.Ok() ? SolutionProblem(puzzle.digits) : puzzle.error;
        if (!problem.empty()) {
            out << text << "\t" << problem << "\n";
            code = 1;
            continue;
        }
        // A puzzle the ladder cannot finish is rated too: extreem, and said so in a fifth field.
        const TRating rating = RatePuzzle(puzzle.digits);
        out << PuzzleLineOf(puzzle.digits) << "\t" << LevelName(rating.level) << "\t" << rating.score << "\t"
            << TechniqueName(rating.hardest) << (rating.solved ? "" : "\tvastgelopen") << "\n";
    }
    return code;
}
