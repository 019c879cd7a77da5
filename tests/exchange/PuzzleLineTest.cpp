// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle line: read and written, lines taken from a byte source of any size through a
// buffer of fixed size, and a bad line made safe to echo.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/PuzzleLine.h"
#include "steps/Step.h"
#include "solver/FamousPuzzles.h"
#include "support/Boards.h"

namespace {

const std::string Easy = LineOfRows(EasyPuzzle);

TEST(PuzzleLine, TakesDigitsDotsAndZerosAndNamesWhatIsWrong)
{
    const TPuzzleLine dots = ParsePuzzleLine("  " + Easy + " \r");
    ASSERT_TRUE(dots.Ok()) << dots.error;
    std::string zeros = Easy;
    std::replace(zeros.begin(), zeros.end(), '.', '0');
    const TPuzzleLine withZeros = ParsePuzzleLine(zeros);
    EXPECT_EQ(withZeros.digits, dots.digits);
    EXPECT_EQ(dots.digits[CellIndex(2, 1)], 3);
    EXPECT_EQ(PuzzleLineOf(dots.digits), Easy);

    EXPECT_EQ(ParsePuzzleLine(Easy.substr(1)).error, "geen 81 tekens maar 80");
    EXPECT_EQ(ParsePuzzleLine("").error, "geen 81 tekens maar 0");
    std::string letter = Easy;
    letter[10] = 'x';
    EXPECT_EQ(ParsePuzzleLine(letter).error, "teken 11 is geen cijfer, . of 0");
}

TEST(PuzzleLine, WritesDotsForEmptyCells)
{
    const std::string_view line = FamousPuzzles[1].puzzle;
    EXPECT_EQ(PuzzleLineOf(ParsePuzzleLine(line).digits), line);
}

// A source that hands out text at most `piece` bytes a call, so that lines cross the reads.
TByteSource Pieces(std::string text, std::size_t piece)
{
    return [text = std::move(text), piece, at = std::size_t{0}](char* data, std::size_t count) mutable -> long {
        const std::size_t n = std::min({count, piece, text.size() - at});
        text.copy(data, n, at);
        at += n;
        return static_cast<long>(n);
    };
}

struct TRead {
    std::string text;
    std::uint64_t length;
};

std::vector<TRead> ReadAll(const TByteSource& source)
{
    TLineReader reader(source);
    std::vector<TRead> lines;
    TInputLine line;
    while (reader.Next(line) == TLineReader::lrLine) {
        EXPECT_LE(line.text.size(), PuzzleLineKept);
        lines.push_back({line.text, line.length});
    }
    return lines;
}

TEST(LineReader, SplitsTrimsAndCapsLinesWhateverTheReadsSizes)
{
    const std::string blanks(100000, ' ');
    const std::string longLine(70000, 'x');
    const std::string input = "  a b \r\n" + std::string("\n") + blanks + Easy + blanks + "\r\n" + longLine + "\n" +
                              "\t\r\n" + "last";
    const std::vector<TRead> want = {
        {"a b", 3}, {"", 0}, {Easy, 81}, {std::string(PuzzleLineKept, 'x'), 70000}, {"", 0}, {"last", 4}};
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{65536}, input.size()}) {
        SCOPED_TRACE("reads of " + std::to_string(piece));
        const std::vector<TRead> lines = ReadAll(Pieces(input, piece));
        ASSERT_EQ(lines.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(lines[i].text, want[i].text) << i;
            EXPECT_EQ(lines[i].length, want[i].length) << i;
        }
    }
    EXPECT_TRUE(ReadAll(Pieces("", 1)).empty());
    std::istringstream stream("one\ntwo");
    EXPECT_EQ(ReadAll(StreamSource(stream)).size(), 2u);
}

TEST(LineReader, ALineTooLongIsRefusedByItsWholeLength)
{
    TInputLine line;
    line.text = std::string(PuzzleLineKept, '1');
    line.length = 5'000'000'000ull;
    EXPECT_TRUE(line.TooLong());
    EXPECT_EQ(ParseInputLine(line).error, "geen 81 tekens maar 5000000000");
    line.text = Easy;
    line.length = 81;
    EXPECT_TRUE(ParseInputLine(line).Ok());
}

TEST(LineReader, AReadErrorEndsTheLinesWithItsCause)
{
    int calls = 0;
    TLineReader reader([&calls](char* data, std::size_t) -> long {
        if (calls++ == 0) {
            std::copy_n("first\nsecond", 12, data);
            return 12;
        }
        errno = EIO;
        return -1;
    });
    TInputLine line;
    ASSERT_EQ(reader.Next(line), TLineReader::lrLine);
    EXPECT_EQ(line.text, "first");
    EXPECT_EQ(reader.Next(line), TLineReader::lrError) << "a line cut off by the error is not a line";
    EXPECT_EQ(reader.Error(), EIO);
    EXPECT_EQ(reader.Next(line), TLineReader::lrError);
}

TEST(PuzzleLine, EscapingLeavesPrintableTextAndShowsEveryControlByte)
{
    const struct {
        std::string line, shown;
    } cases[] = {
        {"zomaar wat 1.2", "zomaar wat 1.2"},
        {"\x1b[2J\r\t", "\\x1b[2J\\x0d\\x09"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"C:\\x", "C:\\\\x"},
        {"\x7f", "\\x7f"},
        {"\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80"},  // é, …, an emoji
        {"\xc2\x9b", "\\xc2\\x9b"},                                                            // C1: CSI
        {"\xc2\xa0", "\xc2\xa0"},                                                              // no-break space
        {"\xe9t\xe9", "\\xe9t\\xe9"},                                                          // Latin-1
        {"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x80", "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\\xe2\\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapedLine(c.line), c.shown) << c.shown;
}

}  // namespace
