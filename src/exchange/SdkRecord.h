// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The .sdk puzzle record: a fixed 162-byte image of the board. The file that holds it is read
// and saved by exchange/PuzzleFile.h.
//
// Layout: the 81 cells column by column, (1,1), (1,2) .. (1,9), (2,1) .. (9,9), two bytes each:
//
//   offset (x - 1) * 18 + (y - 1) * 2      digit of cell (x, y): 0 empty, 1..9
//   offset (x - 1) * 18 + (y - 1) * 2 + 1  given flag: 1 for a given digit, else 0
//
// No header, no length, no checksum. On reading, any non-zero flag means given.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/Board.h"

inline constexpr std::size_t PuzzleFileSize = 162;

// The file image. Saving fills all of it from the board before any file is touched; opening
// copies all of it to the board only after the file was read whole and closed.
struct TPuzzleFileRecord {
    std::uint8_t bytes[PuzzleFileSize]{};

    static constexpr std::size_t DigitOffset(int x, int y) { return (x - 1) * 18 + (y - 1) * 2; }
    /* 1 <= x, y <= 9 */
    std::uint8_t Digit(int x, int y) const { return bytes[DigitOffset(x, y)]; }
    std::uint8_t Flag(int x, int y) const { return bytes[DigitOffset(x, y) + 1]; }
};
static_assert(sizeof(TPuzzleFileRecord) == PuzzleFileSize);

// Every cell: its digit, and flag 1 when its kind byte is ckGiven (also for an empty cell,
// whose kind byte is whatever it last was).
TPuzzleFileRecord RecordFromBoard(const TBoard& board);

// Every cell of the board takes the digit byte and the kind the flag gives: ckGiven for a
// non-zero flag, ckEntered for 0. The record must hold digits 0..9 only (the readers below
// refuse anything else).
void RecordIntoBoard(const TPuzzleFileRecord& record, TBoard& board);

// Result of reading a file: the record, or a Dutch message for the error box that names the
// file and the reason. The record is meaningful only when Ok().
struct TPuzzleFileRead {
    TPuzzleFileRecord record;
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Checks the first 162 of the given bytes and takes them as a record; later bytes are not
// looked at. Fewer than 162 bytes, or a digit byte above 9, is an error. shownName is the
// name the message uses for the file.
TPuzzleFileRead PuzzleRecordFromBytes(std::span<const std::uint8_t> bytes, std::string_view shownName);
