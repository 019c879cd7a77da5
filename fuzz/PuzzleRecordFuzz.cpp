// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a .sdk file: the reader must not crash, and a record it accepts must put only
// digits 0..9 and the kinds given/entered on the board.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "exchange/PuzzleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TPuzzleFileRead read = PuzzleRecordFromBytes(std::span(data, size), "fuzz.sdk");
    if (read.Ok() && size < PuzzleFileSize)
        std::abort();
    if (!read.Ok())
        return 0;
    TBoard board{};
    RecordIntoBoard(read.record, board);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (board(x, y).digit > 9 || (board(x, y).kind != ckGiven && board(x, y).kind != ckEntered) ||
                board(x, y).digit != data[TPuzzleFileRecord::DigitOffset(x, y)])
                std::abort();
    return 0;
}
