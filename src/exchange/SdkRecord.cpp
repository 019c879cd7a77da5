// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SdkRecord.h"

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

TPuzzleFileRecord RecordFromBoard(const TBoard& board)
{
    TPuzzleFileRecord record;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const std::size_t at = TPuzzleFileRecord::DigitOffset(x, y);
            record.bytes[at] = board(x, y).digit;
            record.bytes[at + 1] = board(x, y).kind == ckGiven ? 1 : 0;
        }
    return record;
}

void RecordIntoBoard(const TPuzzleFileRecord& record, TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            board(x, y) = {record.Digit(x, y), record.Flag(x, y) != 0 ? ckGiven : ckEntered};
}

TPuzzleFileRead PuzzleRecordFromBytes(std::span<const std::uint8_t> bytes, std::string_view shownName)
{
    TPuzzleFileRead result;
    const std::string name = Quoted(shownName);
    if (bytes.size() < PuzzleFileSize) {
        result.error = "Het bestand " + name + " is geen puzzelbestand: het bevat " +
                       std::to_string(bytes.size()) + " bytes, een puzzelbestand heeft er 162.";
        return result;
    }
    for (std::size_t i = 0; i < PuzzleFileSize; ++i)
        result.record.bytes[i] = bytes[i];
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (result.record.Digit(x, y) > 9) {
                result.error = "Het bestand " + name + " is geen puzzelbestand: kolom " +
                               std::to_string(x) + ", rij " + std::to_string(y) + " heeft het cijfer " +
                               std::to_string(result.record.Digit(x, y)) +
                               " (toegestaan zijn 0 tot en met 9).";
                return result;
            }
    return result;
}
