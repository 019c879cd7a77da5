// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle as one line of text: 81 cells in reading order, 1..9 for a digit, "." (or, when
// read, "0") for an empty cell. The line that --genereer and --stappen write and --stappen and
// --beoordeel read.
//
// Lines are read from any byte source through a buffer of fixed size: a line is kept up to
// PuzzleLineKept bytes, the rest of a longer line is counted and skipped, so that input of any
// size (a line of gigabytes, no line end at all) takes no more memory than a short one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

using TLineDigits = std::array<std::uint8_t, 81>;  // reading order, 0 = empty

// The 81 cells as one line, "." for an empty cell.
std::string PuzzleLineOf(const TLineDigits& digits);

struct TPuzzleLine {
    TLineDigits digits{};
    std::string error;  // Dutch, empty when the line is a puzzle
    bool Ok() const { return error.empty(); }
};

// A line of exactly 81 cells: 1..9 for a digit, "." or "0" for an empty cell. Blanks and a
// carriage return around the cells are ignored.
TPuzzleLine ParsePuzzleLine(std::string_view line);

// The line with every control character (C0, DEL, C1), every byte that is not part of valid
// UTF-8, and the backslash written as "\xNN" ("\\" for the backslash), so that an echoed
// line never reaches a terminal as a control code; printable UTF-8 stays as it is.
std::string EscapedLine(std::string_view line);

inline constexpr std::size_t PuzzleLineKept = 256;

// One line as read: without its line end and the blanks around it.
struct TInputLine {
    std::string text;          // at most PuzzleLineKept bytes
    std::uint64_t length = 0;  // the whole line's bytes, also those skipped
    bool TooLong() const { return length > text.size(); }
};

// Reads up to count bytes into data: the number read, 0 at the end of the input, -1 on an
// error with errno set.
using TByteSource = std::function<long(char* data, std::size_t count)>;
TByteSource StreamSource(std::istream& in);
TByteSource FileDescriptorSource(int fd);

class TLineReader {
public:
    enum TResult { lrLine, lrEnd, lrError };
    explicit TLineReader(TByteSource source) : source_(std::move(source)) {}
    // The next line; a last line without a line end counts. On lrError, Error() is errno.
    TResult Next(TInputLine& line);
    int Error() const { return error_; }

private:
    bool Fill();
    TByteSource source_;
    std::array<char, 65536> buffer_{};
    std::size_t at_ = 0, end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

// The Dutch text of a line that is not a puzzle, for a line too long as for any other:
// "geen 81 tekens maar 80", "teken 11 is geen cijfer, . of 0".
TPuzzleLine ParseInputLine(const TInputLine& line);
