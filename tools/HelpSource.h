// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writer's form of the help text and its translation into the lines the program stores.
//
// A help source file is UTF-8 text whose characters must all exist in Latin-1:
//
//   % a comment line, not part of the help text
//   === name === Title of the page
//   a body row with \markup
//   ...
//
// A line "=== name === title" starts a page: the title becomes the page's first line, shown
// as it stands, and the name lets body rows link to the page with \I{name}, which becomes
// \I followed by the page number (plain \I7 links stay as written). Up to 24 body rows follow;
// empty rows at the end of a page are dropped and every page but the last is padded to 24,
// so the pages fall on the 25-line boundaries the viewer counts. A body row longer than 255
// shown characters, a control character, a character outside Latin-1, an unknown link name
// or a page with too many rows is an error; so is a last page of 24 rows, after which the
// viewer would show an empty extra page.

#include <span>
#include <string>
#include <vector>

struct THelpSourceFile {
    std::string Name;  // for messages
    std::string Text;  // UTF-8
};

struct THelpCompileResult {
    std::vector<std::string> Lines;      // shown lines in Latin-1, page after page
    std::vector<std::string> PageNames;  // name of page 1, 2, ...
    std::vector<std::string> Errors;     // "file:line: message"; empty when all is well
};

// The files are read in the order given, as one text.
THelpCompileResult CompileHelpSource(std::span<const THelpSourceFile> files);

// A C++ source file that defines HelpLines (help/HelpLines.h) as the scrambled lines.
std::string GenerateHelpLinesSource(const std::vector<std::string>& shownLines,
                                    const std::vector<std::string>& pageNames);
