// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of playing: "m" marks the digit under the cursor, "t" shows the time the puzzle has
// taken, which counts only while the window is in use.

#include <map>
#include <tuple>

#include "exchange/PuzzleFile.h"
#include "exchange/PuzzleText.h"
#include "exchange/TempFolder.h"
#include "support/EasyPuzzleSteps.h"
#include "support/GameFixture.h"

namespace {

class HighlightTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
        PressCommand(cbSolve);  // the cursor on (1, 1), which holds a given 5
    }
    // The marks the board should carry for digit d: its cells, and its candidates where shown.
    void ExpectMarked(int d)
    {
        std::map<std::pair<int, int>, TMark> cells;
        std::map<std::tuple<int, int, int>, TMark> candidates;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y) {
                if (d != 0 && Digit(x, y) == d)
                    cells[{x, y}] = mkHighlight;
                else if (d != 0 && Digit(x, y) == 0 && game.CandidatesShown() &&
                         (game.Sets().Candidates[x][y] & DigitBit(d)))
                    candidates[{x, y, d}] = mkHighlight;
            }
        EXPECT_EQ(host.cellMarks, cells);
        EXPECT_EQ(host.candidateMarks, candidates);
        EXPECT_EQ(game.HighlightedDigit(), d);
    }
};

TEST_F(HighlightTest, OffUntilAskedThenFollowsTheCursorTheDigitsAndTheCandidates)
{
    Key(KeyRight);
    PressAid(abCandidates);
    PressAid(abCandidates);
    Key(KeyLeft);
    EXPECT_FALSE(game.HighlightOn());
    ExpectMarked(0);

    Type("m");
    ExpectMarked(5);
    ASSERT_EQ(host.cellMarks.size(), 3u) << "(1,1), (6,2), (9,8)";
    PressAid(abCandidates);
    ExpectMarked(5);
    EXPECT_FALSE(host.candidateMarks.empty());
    Key(KeyRight);  // (2, 1): a 3
    ExpectMarked(3);
    Key(KeyRight);  // (3, 1): empty
    ExpectMarked(0);
    Type("4");
    ExpectMarked(4);
    Key(KeyBack);
    Tick();
    EXPECT_EQ(Digit(3, 1), 0);
    ExpectMarked(0);
    Click(1, 1);
    ExpectMarked(5);
    Type("M");
    EXPECT_FALSE(game.HighlightOn());
    ExpectMarked(0);
    EXPECT_EQ(host.shown[1][1], "5:ckGiven") << "drawn again without the mark";
}

// The marks of a step shown by "s" stay over the highlight, and the next "s" still carries the
// step out: marking draws the board again, but it is not a change of the candidates.
TEST_F(HighlightTest, TheMarksOfAStepStayAndItsSecondPressStillActs)
{
    game.SetStepFinder([](const TStepGrid&, TStep& step) {
        step = RemovalStep();
        return true;
    });
    Type("m");
    Type("s");
    ASSERT_TRUE(game.StepPending());
    bool removalMarked = false;
    for (const auto& [where, mark] : host.candidateMarks)
        removalMarked = removalMarked || mark == mkRemoval;
    EXPECT_TRUE(removalMarked);
    Key(KeyDown);  // the marking follows; the step stays
    EXPECT_TRUE(game.StepPending());
    Type("s");
    EXPECT_NE(game.ProvenRemovals(), (std::array<TDigitSet, 81>{}));
}

TEST(DurationTextTest, WholeSecondsWithMinutesAndHoursWhereThereAreAny)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 s"}, {7999, "7 s"}, {60000, "1 min 0 s"}, {754000, "12 min 34 s"},
        {3599999, "59 min 59 s"}, {3723000, "1 u 2 min 3 s"}, {-5, "0 s"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(DurationText(ms), text) << ms;
}

class ClockTest : public GameFixture {
protected:
    std::int64_t now = 1'000'000;
    TempFolder folder;

    void SetUp() override
    {
        GameFixture::SetUp();
        game.SetMonotonicClock([this] { return now; });
    }
    void Solve()
    {
        PressCommand(cbRestore);
        TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
        PressCommand(cbSolve);
    }
    // Fills every empty cell but (7, 9), the last, with the solution, then types the last digit.
    void FillToSolved()
    {
        const TBoard solution = BoardFromRows(EasySolution);
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x)
                if (Digit(x, y) == 0 && !(x == 7 && y == 9))
                    TGameTestAccess::Board(game)(x, y) = {static_cast<std::uint8_t>(solution.Digit(x, y)), ckEntered};
        game.MoveCursor(7, 9);
        Type(std::string(1, char('0' + solution.Digit(7, 9))));
        ASSERT_EQ(game.GameState(), gsSolved);
    }
};

TEST_F(ClockTest, CountsFromZoekenOnlyWhileTheWindowIsInUse)
{
    now += 5000;
    Type("t");
    EXPECT_EQ(host.statusText, "tijd: 0 s") << "no puzzle yet";
    Solve();
    now += 600'000;
    game.SetWindowInUse(false);  // minimised or another window active
    now += 3'600'000;
    game.SetWindowInUse(true);
    now += 154'000;
    Type("t");
    ExpectStatus("tijd: 12 min 34 s", Black);
    PressCommand(cbEnter);  // a new statement: zero again
    PressCommand(cbSolve);
    now += 2000;
    EXPECT_EQ(game.ElapsedMs(), 2000);
    PressCommand(cbRestore);  // the same puzzle
    PressCommand(cbSolve);    // "zoeken" again does not start it over
    now += 1000;
    EXPECT_EQ(game.ElapsedMs(), 3000);
    PressCommand(cbErase);
    EXPECT_EQ(game.ElapsedMs(), 0);
    EXPECT_FALSE(game.ClockRunning());
}

// Solving stops the clock and puts the time behind the blue text; taking a move back lets it
// run on from there.
TEST_F(ClockTest, SolvingStopsItAndTheSolvedTextCarriesTheTime)
{
    Solve();
    now += 83'000;
    FillToSolved();
    ExpectStatus("oplossing gevonden", Blue);
    EXPECT_EQ(host.explanation, "oplossing gevonden in 1 min 23 s");
    now += 10'000;
    EXPECT_EQ(game.ElapsedMs(), 83'000);
    EXPECT_FALSE(game.ClockRunning());
    Key(KeyBack);
    Tick();
    ASSERT_EQ(game.GameState(), gsSolving);
    now += 1000;
    EXPECT_EQ(game.ElapsedMs(), 84'000);
}

// A puzzle opened, pasted or made starts the clock from zero, whatever mode the game is in.
TEST_F(ClockTest, ANewPuzzleStartsItFromZero)
{
    const std::filesystem::path file = folder / "easy.sdk";
    ASSERT_TRUE(WritePuzzleFile(file, RecordFromBoard(BoardFromRows(EasyPuzzle)), PosixSaveCalls()).Ok());
    struct TCase {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"openen", [&] { host.openAnswers.push_back(file.string()); PressCommand(cbOpen); }},
        {"klembord", [&] {
             PressCommand(cbErase);
             host.clipboard = PuzzleTextOf(BoardFromRows(EasyPuzzle));
             PressCommand(cbClipboard);
             Tick();
         }},
        {"Ctrl+N", [&] { game.TakeOverNewPuzzle(AllDigitsOf(BoardFromRows(EasyPuzzle)), lvEasy); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Solve();
        now += 50'000;
        c.act();
        EXPECT_TRUE(game.ClockRunning());
        EXPECT_EQ(game.ElapsedMs(), 0);
        now += 4000;
        EXPECT_EQ(game.ClockState().elapsedMs, 4000);
    }
}

}  // namespace
