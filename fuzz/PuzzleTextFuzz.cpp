// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as clipboard text: the paste must not crash, must change the board only when it
// succeeds, and a pasted board must hold digits 0..9 with no digit twice in a house and
// survive a copy and a paste unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/PuzzleText.h"

namespace {

bool Sound(const TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const int d = board(x, y).digit;
            if (d > 9 || board(x, y).kind > ckEntered)
                return false;
            if (d == 0)
                continue;
            TBoard without = board;
            without(x, y).digit = 0;
            if (CheckDigit(without, x, y, d) != 0)
                return false;
        }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TBoard board{};
    const TPasteOutcome outcome = PastePuzzleTextInto(text, board);
    const TPuzzleTextCells read = ReadPuzzleText(text);
    if (read.cellCount < 0 || static_cast<std::size_t>(read.cellCount) > size)
        std::abort();
    if ((outcome == poNoText) != (size == 0))
        std::abort();
    if ((outcome == poNoPuzzle) != (size != 0 && read.cellCount != 81))
        std::abort();
    if (outcome != poPasted && CountFilled(board) != 0)
        std::abort();
    if (outcome == poPasted && !Sound(board))
        std::abort();
    if (outcome != poPasted)
        return 0;
    // The program's own text of the pasted board pastes back to the same board.
    const std::string copied = PuzzleTextOf(board);
    TBoard again{};
    if (copied.size() != PuzzleTextLength || PastePuzzleTextInto(copied, again) != poPasted)
        std::abort();
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (again(x, y).digit != board(x, y).digit ||
                (board(x, y).digit != 0 && again(x, y).kind != board(x, y).kind))
                std::abort();
    return 0;
}
