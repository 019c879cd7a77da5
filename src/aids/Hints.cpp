// SPDX-License-Identifier: GPL-3.0-or-later
#include "aids/Hints.h"

namespace {

using TPlaces = std::uint8_t[10][10];  // [house 1..9][digit 1..9]

bool FindZero(const TPlaces& places, std::uint8_t& house, std::uint8_t& digit)
{
    for (int h = 1; h <= 9; ++h)
        for (int d = 1; d <= 9; ++d)
            if (places[h][d] == 0) {
                house = static_cast<std::uint8_t>(h);
                digit = static_cast<std::uint8_t>(d);
                return true;
            }
    return false;
}

// The first house, then digit, whose digit is missing there and has exactly one place.
bool FindOnlyPlace(const TPlaces& places, const TDigitSet (&missing)[10], std::uint8_t& house,
                   std::uint8_t& digit)
{
    for (int h = 1; h <= 9; ++h)
        for (int d = 1; d <= 9; ++d)
            if (places[h][d] == 1 && (missing[h] & DigitBit(d))) {
                house = static_cast<std::uint8_t>(h);
                digit = static_cast<std::uint8_t>(d);
                return true;
            }
    return false;
}

}  // namespace

void FindHint(const TBoard& board, const TCandidateSets& sets, THint& hint)
{
    hint.kind = hkNone;

    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (sets.Candidates[x][y] == 0) {
                hint.row = static_cast<std::uint8_t>(y);
                hint.col = static_cast<std::uint8_t>(x);
                hint.kind = hkNoCandidate;
                return;
            }

    TPlaces rowPlaces{}, colPlaces{}, groupPlaces{};
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            for (int d = 1; d <= 9; ++d)
                if (sets.Candidates[x][y] & DigitBit(d)) {
                    ++rowPlaces[y][d];
                    ++colPlaces[x][d];
                    ++groupPlaces[GroupOf(x, y)][d];
                }

    if (FindZero(rowPlaces, hint.row, hint.digit)) {
        hint.kind = hkMissingInRow;
        return;
    }
    if (FindZero(colPlaces, hint.col, hint.digit)) {
        hint.kind = hkMissingInCol;
        return;
    }
    if (FindZero(groupPlaces, hint.group, hint.digit)) {
        hint.kind = hkMissingInGroup;
        return;
    }

    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (BitCount(sets.Candidates[x][y]) == 1 && board.Digit(x, y) == 0) {
                hint.row = static_cast<std::uint8_t>(y);
                hint.col = static_cast<std::uint8_t>(x);
                hint.digit = static_cast<std::uint8_t>(NthDigit(sets.Candidates[x][y], 1));
                hint.kind = hkSingle;
                return;
            }

    if (FindOnlyPlace(rowPlaces, sets.RowMissing, hint.row, hint.digit)) {
        hint.kind = hkOnlyPlaceInRow;
        for (int x = 1; x <= 9; ++x)
            if (sets.Candidates[x][hint.row] & DigitBit(hint.digit)) {
                hint.col = static_cast<std::uint8_t>(x);
                break;
            }
        return;
    }
    if (FindOnlyPlace(colPlaces, sets.ColMissing, hint.col, hint.digit)) {
        hint.kind = hkOnlyPlaceInCol;
        for (int y = 1; y <= 9; ++y)
            if (sets.Candidates[hint.col][y] & DigitBit(hint.digit)) {
                hint.row = static_cast<std::uint8_t>(y);
                break;
            }
        return;
    }
    if (FindOnlyPlace(groupPlaces, sets.GroupMissing, hint.group, hint.digit)) {
        hint.kind = hkOnlyPlaceInGroup;
        const int x0 = GroupLeft(hint.group), y0 = GroupTop(hint.group);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (sets.Candidates[x0 + i][y0 + j] & DigitBit(hint.digit)) {
                    hint.row = static_cast<std::uint8_t>(y0 + j);
                    hint.col = static_cast<std::uint8_t>(x0 + i);
                    return;
                }
    }
}

std::string CellText(const THint& hint)
{
    return "rij " + std::to_string(hint.row) + " kolom " + std::to_string(hint.col);
}

std::string HintText(const THint& hint)
{
    const std::string d = std::to_string(hint.digit);
    switch (hint.kind) {
    case hkNone:
        return "";
    case hkNoCandidate:
        return "leeg veld: " + CellText(hint);
    case hkSingle:
        return "enkel cijfer: (" + d + ") " + CellText(hint);
    case hkMissingInRow:
        return "ontbrekend cijfer " + d + " in rij " + std::to_string(hint.row);
    case hkMissingInCol:
        return "ontbrekend cijfer " + d + " in kolom " + std::to_string(hint.col);
    case hkMissingInGroup:
        return "ontbrekend cijfer " + d + " in groep " + std::to_string(hint.group);
    case hkOnlyPlaceInRow:
        return "enige keuze: (" + d + ") in rij " + std::to_string(hint.row);
    case hkOnlyPlaceInCol:
        return "enige keuze: (" + d + ") in kolom " + std::to_string(hint.col);
    case hkOnlyPlaceInGroup:
        return "enige keuze: (" + d + ") in groep " + std::to_string(hint.group);
    }
    return "";
}

TStatusClass HintClass(THintKind kind)
{
    if (kind == hkNone)
        return scInfo;
    return HintNamesCell(kind) ? scHint : scError;
}
