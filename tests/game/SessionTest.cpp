// SPDX-License-Identifier: GPL-3.0-or-later
// One whole game, driven only through the keys, the ticks and the two button arrays.

#include "support/GameFixture.h"

namespace {

class SessionTest : public GameFixture {};

TEST_F(SessionTest, EnterSolveWithHelpAndFillTheRest)
{
    ExpectStatus("welkom bij de Zifferon", Black);

    // The puzzle statement, typed cell by cell; Space skips an empty cell.
    EnterPuzzle(EasyPuzzle);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle));
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(game.Board()(9, 9).kind, ckGiven);
    ExpectCursor(1, 1);  // after (9,9) the cursor runs on to (1,1)
    EXPECT_EQ(host.Button(bbCommandBar, cbEnter), stDown);

    // A digit that is already in its row is refused with a beep; the cursor stays.
    Key(KeyRight);
    Key(KeyRight);
    Type("5");
    EXPECT_EQ(host.beeps, 1);
    ExpectCursor(3, 1);
    ExpectStatus("", Black);
    EXPECT_EQ(Digit(3, 1), 0);

    // Solving.
    PressCommand(cbSolve);
    EXPECT_EQ(host.Button(bbCommandBar, cbEnter), stFlat);
    EXPECT_EQ(host.Button(bbCommandBar, cbSolve), stDown);
    ExpectAidButtons({stFlat, stHidden, stHidden, stHidden, stHidden, stFlat});
    ExpectCursor(1, 1);

    // A conflict in each kind of house, in red.
    Key(KeyRight);
    Key(KeyRight);
    Type("5");  // (3,1)
    ExpectStatus("5 komt al voor in rij 1", Red);
    Key(KeyDown);
    Type("3");  // (3,2)
    ExpectStatus("3 komt al voor in  groep 1", Red);
    Key(KeyDown);
    Key(KeyLeft);
    Key(KeyLeft);
    Type("4");  // (1,3)
    ExpectStatus("4 komt al voor in kolom 1", Red);
    EXPECT_EQ(host.beeps, 4);
    ExpectCursor(1, 3);

    // An entered digit, overwritten, then deleted.
    Type("1");
    EXPECT_EQ(game.Board()(1, 3).digit, 1);
    EXPECT_EQ(game.Board()(1, 3).kind, ckEntered);
    ExpectStatus("", Red);
    Type("2");
    EXPECT_EQ(Digit(1, 3), 2);
    EXPECT_EQ(game.History().Count(), 1);
    Key(KeyDelete);
    EXPECT_EQ(Digit(1, 3), 0);
    EXPECT_EQ(game.History().Count(), 0);
    EXPECT_EQ(host.beeps, 4);

    // The aids: candidates, then the first hint with the cursor on its cell.
    PressAid(abCandidates);
    EXPECT_EQ(host.shown[1][3], "{1,2}");
    PressAid(abHints);
    ExpectStatus("enkel cijfer: (5) rij 5 kolom 5", Green);
    ExpectCursor(5, 5);
    ExpectAidButtons({stDown, stDown, stFlat, stFlat, stFlat, stFlat});

    // "alle invullen": one digit at once, then one per tick; Esc stops it.
    EXPECT_EQ(host.timerInterval, 333);
    PressAid(abFillAll);
    EXPECT_EQ(host.timerInterval, 500);
    EXPECT_EQ(game.Board()(5, 5).digit, 5);
    EXPECT_EQ(game.Board()(5, 5).kind, ckHinted);
    EXPECT_TRUE(host.timerRunning);
    Tick();
    EXPECT_EQ(CountFilled(game.Board()), 32);
    EXPECT_FALSE(Key(KeyLeft)) << "keys wait while filling";
    EXPECT_TRUE(Key(KeyEscape));
    Tick();
    EXPECT_FALSE(host.timerRunning);
    Tick();
    EXPECT_EQ(CountFilled(game.Board()), 32) << "nothing placed after Esc";

    // Again, to the end.
    PressAid(abFillAll);
    int ticks = 0;
    while (game.TimerJob() == tjFillHints && ticks < 100) {
        ASSERT_TRUE(host.timerRunning);
        ASSERT_EQ(host.statusColor, Green) << host.statusText;
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 81 - 33);
    ExpectStatus("oplossing gevonden", Blue);
    EXPECT_EQ(game.GameState(), gsSolved);
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasySolution));
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(host.shown[x][y],
                      std::to_string(Digit(x, y)) + (BoardFromRows(EasyPuzzle).Digit(x, y) ? ":ckGiven" : ":ckHinted"))
                << x << "," << y;
    EXPECT_EQ(game.History().Count(), 51);
    EXPECT_EQ(host.beeps, 4);

    // The solved board takes no more keys; "herstel/opgave" brings the statement back.
    Type("1");
    Key(KeyLeft);
    ExpectCursor(game.CursorX(), game.CursorY());
    PressCommand(cbRestore);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle));
    EXPECT_EQ(game.GameState(), gsRestored);
    ExpectAidButtons({stHidden, stHidden, stHidden, stHidden, stHidden, stHidden});
}

}  // namespace
