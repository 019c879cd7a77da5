// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the program's arguments ask for, decided before any window or display exists.
enum TCommandLineAction {
    caRun,      // start the window, with `file` (empty: none) as the puzzle to open
    caHelp,     // print `output` to standard output, exit 0
    caVersion,  // print `output` to standard output, exit 0
    caError,    // print `output` (one line) to standard error, exit 2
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

    int ExitCode() const { return action == caError ? 2 : 0; }
};

// Parses argv[0..argc-1]: "-h"/"--help", "-v"/"--version", "--stappen", "--beoordeel", Qt's own
// options, "--" and at most one file.
TCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& version);
