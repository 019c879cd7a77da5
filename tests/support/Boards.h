// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boards for tests, written as nine row strings of nine characters: a digit, or "." for an
// empty cell. Every digit gets the kind given.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/Board.h"

inline TBoard BoardFromRows(const std::array<std::string_view, 9>& rows, TCellKind kind = ckGiven)
{
    TBoard b{};
    for (int y = 1; y <= 9; ++y) {
        const std::string_view row = rows[y - 1];
        if (row.size() != 9)
            throw std::invalid_argument("a board row needs nine characters");
        for (int x = 1; x <= 9; ++x) {
            const char ch = row[x - 1];
            if (ch >= '1' && ch <= '9')
                b(x, y) = {static_cast<std::uint8_t>(ch - '0'), kind};
        }
    }
    return b;
}

// The digits of a board as nine row strings, "." for an empty cell.
inline std::array<std::string, 9> RowsOf(const TBoard& b)
{
    std::array<std::string, 9> rows;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            rows[y - 1] += b.Digit(x, y) ? char('0' + b.Digit(x, y)) : '.';
    return rows;
}

inline std::array<std::string, 9> RowsOf(const std::array<std::string_view, 9>& rows)
{
    std::array<std::string, 9> copy;
    for (int i = 0; i < 9; ++i)
        copy[i] = rows[i];
    return copy;
}

// A puzzle that singles and only-places solve, and its solution.
// The nine rows as one line of 81 characters.
inline std::string LineOfRows(const std::array<std::string_view, 9>& rows)
{
    std::string line;
    for (std::string_view row : rows)
        line += row;
    return line;
}

inline const std::array<std::string_view, 9> EasyPuzzle = {
    "53..7....", "6..195...", ".98....6.", "8...6...3", "4..8.3..1",
    "7...2...6", ".6....28.", "...419..5", "....8..79"};
inline const std::array<std::string_view, 9> EasySolution = {
    "534678912", "672195348", "198342567", "859761423", "426853791",
    "713924856", "961537284", "287419635", "345286179"};
