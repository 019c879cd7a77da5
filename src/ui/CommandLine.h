// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "steps/Rating.h"

// What the program's arguments ask for, decided before any window or display exists.
enum TCommandLineAction {
    caRun,      // start the window, with `file` (empty: none) as the puzzle to open
    caHelp,     // print `output` to standard output, exit 0
    caVersion,  // print `output` to standard output, exit 0
    caError,    // print `output` (one line) to standard error, exit 2
    caGenerate, // print `count` puzzles of `level` (WriteGeneratedPuzzles), exit 0
    caSteps,    // --stappen: the steps of the puzzle in `file` (empty: standard input), no window
    caRate,     // --beoordeel: rate the puzzles of standard input, no window
};

struct TCommandLine {
    TCommandLineAction action = caRun;
    std::string output;
    // The puzzle file's name exactly as its argument's bytes, whatever their encoding.
    std::string file;
    // Indexes into argv of what Qt itself reads (argv[0] and Qt's own options such as
    // "-platform xcb"); the file and everything after "--" are left out.
    std::vector<int> qtArguments;
    // caGenerate: "--genereer NIVEAU [--aantal N] [--zaad S]".
    TLevel level = lvEasy;
    int count = 1;
    std::optional<std::uint64_t> seed;  // none: from the clock

    int ExitCode() const { return action == caError ? 2 : 0; }
};

// Parses argv[0..argc-1]: "-h"/"--help", "-v"/"--version", "--stappen", "--beoordeel",
// "--genereer" with "--aantal" and "--zaad", Qt's own options, "--" and at most one file.
TCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& version);

// caGenerate: writes the puzzles, one line of 81 characters each ("." for an empty cell), each
// as soon as it is made. Puzzle i (from 0) has the seed S + i, so that "--zaad S" always
// gives the same lines. clockSeed stands for S when the command line names none.
void WriteGeneratedPuzzles(const TCommandLine& commandLine, std::uint64_t clockSeed, std::ostream& out);
