// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstring>

#include "aids/ReductionBoards.h"
#include "support/GameFixture.h"

namespace {

class ReduceCommand : public GameFixture {
protected:
    // Enters the puzzle, starts solving and switches candidates and hints on.
    void SolveWithAids(const std::array<std::string_view, 9>& rows)
    {
        EnterPuzzle(rows);
        PressCommand(cbSolve);
        PressAid(abCandidates);
        PressAid(abHints);
    }

    int OpenCandidateCount() const
    {
        int n = 0;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                if (game.Board().Digit(x, y) == 0)
                    n += BitCount(game.Sets().Candidates[x][y]);
        return n;
    }

    void ExpectDrawnCandidatesMatchTheSets()
    {
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                if (game.Board().Digit(x, y) != 0)
                    continue;
                std::string want = "{";
                for (int d = 1; d <= 9; ++d)
                    if (game.Sets().Candidates[x][y] & DigitBit(d))
                        want += (want.size() > 1 ? "," : "") + std::to_string(d);
                EXPECT_EQ(host.shown[x][y], want + "}") << x << "," << y;
            }
    }
};

TEST_F(ReduceCommand, NarrowsTheDrawnCandidatesOnEachPressAndLeavesBoardAndMissingSetsAlone)
{
    SolveWithAids(EasyPuzzle);
    const TBoard board = game.Board();
    const TCandidateSets before = game.Sets();
    ASSERT_EQ(OpenCandidateCount(), 153);
    ExpectStatus("enkel cijfer: (5) rij 5 kolom 5", Green);

    host.ClearLog();
    PressAid(abReduce);
    // The wait text goes up before anything is drawn and is replaced by the empty text.
    const auto wait = std::find(host.log.begin(), host.log.end(), "SetStatusLine(even geduld a.u.b,$000000)");
    const auto empty = std::find(host.log.begin(), host.log.end(), "SetStatusLine(,$000000)");
    const auto firstDraw = std::find_if(host.log.begin(), host.log.end(),
                                        [](const std::string& e) { return e.starts_with("DrawCandidates"); });
    ASSERT_NE(wait, host.log.end());
    EXPECT_LT(wait, empty);
    EXPECT_LT(empty, firstDraw);

    EXPECT_EQ(OpenCandidateCount(), 55);
    ExpectDrawnCandidatesMatchTheSets();
    // The hint of the narrowed sets, in green, with the cursor on its cell.
    ExpectStatus("enkel cijfer: (6) rij 1 kolom 4", Green);
    ExpectCursor(4, 1);

    PressAid(abReduce);
    EXPECT_EQ(OpenCandidateCount(), 51) << "a second press starts from the narrowed sets";
    ExpectDrawnCandidatesMatchTheSets();

    EXPECT_EQ(0, std::memcmp(&board, &game.Board(), sizeof board)) << "no digit is placed";
    EXPECT_EQ(0, std::memcmp(before.RowMissing, game.Sets().RowMissing, sizeof before.RowMissing));
    EXPECT_EQ(0, std::memcmp(before.ColMissing, game.Sets().ColMissing, sizeof before.ColMissing));
    EXPECT_EQ(0, std::memcmp(before.GroupMissing, game.Sets().GroupMissing, sizeof before.GroupMissing));

    // The next change of the board computes the plain sets again.
    game.MoveCursor(5, 5);
    Type("5");
    EXPECT_GT(OpenCandidateCount(), 51);
}

TEST_F(ReduceCommand, AHouseWithoutAssignmentEmptiesEverySetAndTheHintNamesTheFirstCell)
{
    SolveWithAids(OnlyFiveTwiceInRow);
    PressAid(abReduce);
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(game.Sets().Candidates[x][y], 0) << x << "," << y;
    // (1, 1) holds a given 9, yet its set is empty too.
    ExpectStatus("leeg veld: rij 1 kolom 1", Red);
    EXPECT_EQ(game.Board().Digit(1, 1), 9);
}

TEST_F(ReduceCommand, WithoutHintsOnlyTheCandidatesAreRedrawn)
{
    EnterPuzzle(EasyPuzzle);
    PressCommand(cbSolve);
    PressAid(abCandidates);
    PressAid(abReduce);
    ExpectStatus("", Black);
    EXPECT_EQ(game.Hint().kind, hkNone);
    EXPECT_EQ(OpenCandidateCount(), 55);
    ExpectDrawnCandidatesMatchTheSets();
}

}  // namespace
