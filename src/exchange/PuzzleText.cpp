// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PuzzleText.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeaderLine = "SUDOKU - puzzle";

// The cells of a text; with zeroIsEmpty "0" is an empty cell like ".".
TPuzzleTextCells ReadCells(std::string_view text, bool zeroIsEmpty)
{
    TPuzzleTextCells read;
    TCellKind kind = ckEntered;
    for (const char ch : text) {
        std::uint8_t digit;
        switch (ch) {
        case '(':
        case '[':
            kind = ckGiven;
            continue;
        case ')':
        case ']':
            kind = ckEntered;
            continue;
        case '0':
            if (!zeroIsEmpty)
                continue;
            digit = 0;
            break;
        case '.':
        case 'X':
        case 'x':
            digit = 0;
            break;
        default:
            if (ch < '1' || ch > '9')
                continue;
            digit = static_cast<std::uint8_t>(ch - '0');
        }
        if (read.cellCount < 81) {
            const int x = read.cellCount % 9 + 1;
            const int y = read.cellCount / 9 + 1;
            read.cells(x, y) = {digit, digit == 0 ? ckEntered : kind};
        }
        ++read.cellCount;
    }
    return read;
}

// The cells onto the board in reading order, each checked against those before it.
TPasteOutcome TakeOverCells(const TPuzzleTextCells& read, TBoard& board)
{
    if (read.cellCount != 81)
        return poNoPuzzle;
    TBoard next = board;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const TCell cell = read.cells(x, y);
            if (cell.digit != 0 && CheckDigit(next, x, y, cell.digit) != 0)
                return poWrongDigits;
            next(x, y) = cell;
        }
    board = next;
    return poPasted;
}

}  // namespace

std::string PuzzleTextOf(const TBoard& board)
{
    std::string text;
    text.reserve(PuzzleTextLength);
    text += HeaderLine;
    text += LineEnd;
    text += LineEnd;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            const TCell& cell = board(x, y);
            if (cell.digit == 0) {
                text += " x ";
            } else {
                const char digit = static_cast<char>('0' + cell.digit);
                const bool given = cell.kind == ckGiven;
                text += given ? '[' : ' ';
                text += digit;
                text += given ? ']' : ' ';
            }
        }
        text += LineEnd;
    }
    text += LineEnd;
    return text;
}

TPuzzleTextCells ReadPuzzleText(std::string_view text)
{
    return ReadCells(text, false);
}

TPasteOutcome PastePuzzleTextInto(std::string_view text, TBoard& board)
{
    if (text.empty())
        return poNoText;
    return TakeOverCells(ReadPuzzleText(text), board);
}

TPuzzleTextCells ReadLenientPuzzleText(std::string_view text)
{
    TPuzzleTextCells read = ReadCells(text, true);
    if (read.cellCount != 81)
        read = ReadCells(text, false);
    const bool marked = text.find(HeaderLine) != std::string_view::npos ||
                        text.find_first_of("()[]") != std::string_view::npos;
    if (!marked)
        for (auto& column : read.cells.cells)
            for (TCell& cell : column)
                if (cell.digit != 0)
                    cell.kind = ckGiven;
    return read;
}

TPasteOutcome PasteLenientPuzzleTextInto(std::string_view text, TBoard& board)
{
    if (text.empty())
        return poNoText;
    return TakeOverCells(ReadLenientPuzzleText(text), board);
}

TStatusMessage PasteStatus(TPasteOutcome outcome)
{
    switch (outcome) {
    case poPasted:
        return {scInfo, "puzzle geopend van klembord"};
    case poNoText:
        return {scError, "klembord bevat geen tekst"};
    case poNoPuzzle:
        return {scError, "geen sudoku puzzle gevonden"};
    case poWrongDigits:
        break;
    }
    return {scError, "foutieve cijfers"};
}
