// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle as clipboard text.
//
// Written: "SUDOKU - puzzle", an empty line, the nine rows top to bottom, an empty line; every
// line ends in CR LF; 282 characters in all. A cell is three characters: "[d]" for a given
// digit, " d " for any other digit, " x " for an empty cell.
//
// Read: any byte string. Only these bytes mean something, everything else is skipped
// (blanks, line ends, "0", "-", other letters, every byte outside ASCII):
//
//   "(" "["       later digits are given      ")" "]"   later digits are entered
//   "." "X" "x"   an empty cell               "1".."9"  a digit cell of the kind in force
//
// The kind in force starts as entered. Cell characters fill the board row by row: the n-th
// (from 1) is column (n - 1) mod 9 + 1, row (n - 1) div 9 + 1. A puzzle needs exactly 81.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Board.h"
#include "rules/StatusClass.h"

inline constexpr std::size_t PuzzleTextLength = 282;

// The text of the whole board, exactly 282 characters.
std::string PuzzleTextOf(const TBoard& board);

// The cells of a text as read, before any rule is applied.
struct TPuzzleTextCells {
    TBoard cells{};     // the first 81 cell characters; empty cells are kind ckEntered
    int cellCount = 0;  // every cell character seen, also those past the 81st
};

TPuzzleTextCells ReadPuzzleText(std::string_view text);

enum TPasteOutcome : std::uint8_t {
    poPasted,       // the board holds the puzzle
    poNoText,       // the text was empty (or the clipboard held no text)
    poNoPuzzle,     // not exactly 81 cell characters
    poWrongDigits,  // a row, column or group would hold a digit twice
};

// Puts the puzzle of the text on the board, which the caller has emptied. All or nothing:
// the cells are checked in reading order against those before them (CheckDigit), and the
// board is changed only when every cell passes. Every pasted cell sets digit and kind.
TPasteOutcome PastePuzzleTextInto(std::string_view text, TBoard& board);

// Ctrl+V reads every text "klembord" reads, and two more kinds:
// - a text with neither the header line "SUDOKU - puzzle" nor any bracket is a puzzle from
//   elsewhere (a web page, a book): its digits are given digits;
// - "0" is an empty cell when the text then holds exactly 81 cell characters, and is skipped
//   as before otherwise (so a title "level 0" above a line of 81 still reads).
TPuzzleTextCells ReadLenientPuzzleText(std::string_view text);
// As PastePuzzleTextInto, with the cells of ReadLenientPuzzleText.
TPasteOutcome PasteLenientPuzzleTextInto(std::string_view text, TBoard& board);

// The status line's answer to a paste.
struct TStatusMessage {
    TStatusClass cls;
    std::string_view text;
};
TStatusMessage PasteStatus(TPasteOutcome outcome);

// The status line's answer to a copy: "puzzle op klembord geplaatst".
inline constexpr TStatusMessage CopiedStatus{scInfo, "puzzle op klembord geplaatst"};
