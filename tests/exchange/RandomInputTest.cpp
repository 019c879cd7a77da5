// SPDX-License-Identifier: GPL-3.0-or-later
// Both readers on many seeded random inputs, checked against a plain model of the format.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "exchange/PuzzleFile.h"
#include "exchange/PuzzleText.h"

namespace {

bool CellsValid(const TBoard& board)
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (board(x, y).digit > 9 || board(x, y).kind > ckEntered)
                return false;
    return true;
}

TEST(RandomInput, RecordReaderAcceptsExactlyTheFilesWithDigitsUpToNine)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 5000; ++round) {
        // Lengths around 162 and bytes that are mostly small, so that both outcomes are common.
        const std::size_t length = std::uniform_int_distribution<std::size_t>(140, 200)(random);
        const int largest = round % 4 == 0 ? 255 : 10;
        std::uniform_int_distribution<int> byteValue(0, largest);
        std::vector<std::uint8_t> bytes(length);
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<std::uint8_t>(i % 2 == 0 && random() % 40 != 0 ? byteValue(random) % 10 : byteValue(random));

        bool valid = length >= 162;
        for (std::size_t i = 0; valid && i < 162; i += 2)
            valid = bytes[i] <= 9;

        const TPuzzleFileRead read = PuzzleRecordFromBytes(bytes, "willekeurig.sdk");
        ASSERT_EQ(read.Ok(), valid) << "round " << round << ": " << read.error;
        if (!read.Ok()) {
            ASSERT_NE(read.error.find("willekeurig.sdk"), std::string::npos);
            continue;
        }
        TBoard board{};
        RecordIntoBoard(read.record, board);
        ASSERT_TRUE(CellsValid(board)) << "round " << round;
        const TPuzzleFileRecord again = RecordFromBoard(board);
        for (std::size_t i = 0; i < 162; ++i)
            ASSERT_EQ(again.bytes[i], i % 2 == 0 ? bytes[i] : std::uint8_t(bytes[i] != 0)) << "round " << round << " offset " << i;
    }
}

// The cells of a text as a plain list: digit per cell character, in order.
std::vector<int> ModelCells(const std::string& text)
{
    std::vector<int> cells;
    for (const char ch : text) {
        if (ch == '.' || ch == 'x' || ch == 'X')
            cells.push_back(0);
        else if (ch >= '1' && ch <= '9')
            cells.push_back(ch - '0');
    }
    return cells;
}

// True when no row, column or group of the 81 cells (row by row) holds a digit twice.
bool ModelSound(const std::vector<int>& cells)
{
    for (int house = 0; house < 9; ++house) {
        bool row[10]{}, column[10]{}, group[10]{};
        for (int i = 0; i < 9; ++i) {
            const int r = cells[house * 9 + i];
            const int c = cells[i * 9 + house];
            const int g = cells[((house / 3) * 3 + i / 3) * 9 + (house % 3) * 3 + i % 3];
            if ((r && std::exchange(row[r], true)) || (c && std::exchange(column[c], true)) ||
                (g && std::exchange(group[g], true)))
                return false;
        }
    }
    return true;
}

TEST(RandomInput, TextReaderPastesExactlyTheSoundTextsOf81Cells)
{
    std::mt19937 random(31415);
    const std::string noise = "([)]0- \r\n\tabzSUDOKU";  // no cell characters
    int pasted = 0, wrong = 0, noPuzzle = 0;
    for (int round = 0; round < 5000; ++round) {
        // Mostly 81 cell characters, mostly empty so that some texts are sound, with noise
        // between; a random byte in the noise is sometimes a cell character too.
        std::string text;
        const int cells = round % 4 == 0 ? std::uniform_int_distribution<int>(78, 84)(random) : 81;
        const int digitPercent = std::uniform_int_distribution<int>(0, 30)(random);
        for (int n = 0; n < cells; ++n) {
            while (random() % 4 == 0) {
                const int pick = random() % 5;
                text += pick == 0 ? static_cast<char>(random() % 256)  // any byte, also NUL and non-ASCII
                                  : noise[random() % noise.size()];
            }
            text += static_cast<int>(random() % 100) < digitPercent ? static_cast<char>('1' + random() % 9) : '.';
        }

        const std::vector<int> model = ModelCells(text);
        TBoard board{};
        const TPasteOutcome outcome = PastePuzzleTextInto(text, board);
        ASSERT_TRUE(CellsValid(board));
        ASSERT_EQ(ReadPuzzleText(text).cellCount, static_cast<int>(model.size())) << "round " << round;

        if (model.size() != 81) {
            ASSERT_EQ(outcome, poNoPuzzle) << "round " << round;
        } else if (!ModelSound(model)) {
            ASSERT_EQ(outcome, poWrongDigits) << "round " << round;
        } else {
            ASSERT_EQ(outcome, poPasted) << "round " << round;
            for (int n = 0; n < 81; ++n)
                ASSERT_EQ(board(n % 9 + 1, n / 9 + 1).digit, model[n]) << "round " << round << " cell " << n;
        }
        if (outcome != poPasted) {
            ASSERT_EQ(CountFilled(board), 0) << "round " << round;
        }
        pasted += outcome == poPasted;
        wrong += outcome == poWrongDigits;
        noPuzzle += outcome == poNoPuzzle;
    }
    // The generator must reach every outcome, or the checks above prove little.
    EXPECT_GT(pasted, 100);
    EXPECT_GT(wrong, 100);
    EXPECT_GT(noPuzzle, 100);
}

}  // namespace
