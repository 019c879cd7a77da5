// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the command bar and the solving-aid column, and digit entry.

#include "support/GameFixture.h"

namespace {

// Drives the game through clicks, keys, button presses and timer ticks, and compares its state
// with the calls and texts recorded by the host object. Coordinates are column first, then row,
// both from 1 to 9. A test usually writes a board straight into the game, presses a command to
// choose the mode, switches on the aids it needs (candidates before hints, hints before filling)
// and then acts. Many tests call ClearLog just before the step under test, so the log they check
// holds only that step's calls.
class GameTest : public GameFixture {
protected:
    // The puzzle on the board as if opened from a file, then "zoeken".
    void SolvePuzzle(const std::array<std::string_view, 9>& rows = EasyPuzzle)
    {
        // Writing the board directly bypasses digit entry, so these digits leave no trace in the
        // history. Tests that count history entries after this call rely on that.
        TGameTestAccess::Board(game) = BoardFromRows(rows);
        PressCommand(cbSolve);
    }
    void TypeAt(int x, int y, char ch)
    {
        Click(x, y);
        Type(std::string(1, ch));
    }
    // Counts the cells that have no digit and for which the host shows nothing either. An empty
    // cell that still shows candidates is left out, so a result equal to the number of empty cells
    // (51 for the 30 digits of EasyPuzzle) proves that every candidate drawing is gone.
    int BlankEmptyCells() const
    {
        int n = 0;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                n += game.Board().Digit(x, y) == 0 && host.shown[x][y].empty();
        return n;
    }
};

TEST_F(GameTest, StartsIdleWithTheAidColumnHiddenAndTheWelcomeText)
{
    EXPECT_EQ(game.GameState(), gsIdle);
    ExpectAidButtons({stHidden, stHidden, stHidden, stHidden, stHidden, stHidden});
    ExpectStatus("welkom bij de Zifferon", Black);
    EXPECT_EQ(host.timerInterval, 333);
    EXPECT_FALSE(host.timerRunning);
    // Column 0 lies outside the board, so there is no cursor yet and no frame may have been drawn.
    EXPECT_EQ(game.CursorX(), 0);
    EXPECT_TRUE(host.frames.empty());
}

TEST_F(GameTest, EveryCommandEventEmptiesTheStatusLineAndItsMemory)
{
    PressCommand(cbEnter);
    ExpectStatus("", Black);
    EXPECT_EQ(game.Status().RememberedText(), "");
    EXPECT_EQ(game.GameState(), gsEntering);
    ExpectCursor(1, 1);
}

TEST_F(GameTest, EraseShowsItsTextWhileHeldAndEmptiesBoardTitleAndHistory)
{
    SolvePuzzle();
    // One entered digit next to the given ones lets the test check afterwards that both kinds
    // survive the erasing.
    TypeAt(3, 1, '4');
    ASSERT_EQ(game.History().Count(), 1);
    host.ClearLog();

    // Press and release are separate steps here because the text stands only while the button is
    // down; a complete press would leave just the empty line to check.
    ButtonDown(bbCommandBar, cbErase);
    ExpectStatus("spel gewist", Black);
    EXPECT_EQ(host.title, "Zifferon : ");
    EXPECT_EQ(host.Count("RedrawBoard"), 1);
    EXPECT_EQ(CountFilled(game.Board()), 0);
    EXPECT_EQ(game.Board()(3, 1).kind, ckEntered) << "kinds stay behind";
    EXPECT_EQ(game.Board()(1, 1).kind, ckGiven);
    EXPECT_EQ(game.History().Count(), 0);
    EXPECT_EQ(game.GameState(), gsIdle);
    ButtonUp();
    ExpectStatus("", Black);
    EXPECT_EQ(game.GameState(), gsIdle);
}

TEST_F(GameTest, RestoreKeepsOnlyTheGivenDigitsAndTheHistory)
{
    SolvePuzzle();
    TypeAt(3, 1, '4');
    PressAid(abCandidates);
    PressAid(abHints);
    PressAid(abFillOne);  // hints 5 into (5,5)
    ASSERT_EQ(game.Board()(5, 5).kind, ckHinted);
    host.ClearLog();

    ButtonDown(bbCommandBar, cbRestore);
    ExpectStatus("originele opgave hersteld", Black);
    EXPECT_EQ(game.GameState(), gsRestored);
    EXPECT_EQ(host.Count("RedrawBoard"), 1);
    EXPECT_EQ(game.Board().Digit(3, 1), 0);
    EXPECT_EQ(game.Board().Digit(5, 5), 0);
    EXPECT_EQ(game.Board().Digit(1, 1), 5);
    EXPECT_EQ(CountFilled(game.Board()), 30);
    // Both entries remain, the typed 4 and the hinted 5, although their digits have left the
    // board. The history can therefore name cells that are empty.
    EXPECT_EQ(game.History().Count(), 2);
    ButtonUp();
    ExpectStatus("", Black);
    ExpectAidButtons({stHidden, stHidden, stHidden, stHidden, stHidden, stHidden});
}

TEST_F(GameTest, EntryModeTakesFittingDigitsAsGivenAndOnlyBeepsAtOthers)
{
    TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle, ckEntered);  // entry mode overwrites any kind
    PressCommand(cbEnter);
    host.ClearLog();

    Type("5");  // (1,1) already holds 5: a conflict with the cell itself
    EXPECT_EQ(host.beeps, 1);
    ExpectCursor(1, 1);
    Type("1");  // row 1 has no 1, column 1 none, group 1 none
    EXPECT_EQ(game.Board()(1, 1).digit, 1);
    EXPECT_EQ(game.Board()(1, 1).kind, ckGiven);
    EXPECT_EQ(host.shown[1][1], "1:ckGiven");
    ExpectCursor(2, 1);
    // Three refusals on top of the earlier one make the four beeps below. The 1 is refused because
    // it was placed in (1,1) a moment ago. The cursor moves on only after an accepted digit, so
    // all three tries hit (2,1).
    for (const char* digit : {"3", "1", "7"}) {  // in (2,1) itself, row 1, row 1
        Type(digit);
        ExpectCursor(2, 1);
    }
    EXPECT_EQ(host.beeps, 4);
    Type("0");  // empties, keeps the kind, stays
    EXPECT_EQ(game.Board().Digit(2, 1), 0);
    EXPECT_EQ(game.Board()(2, 1).kind, ckEntered);
    // The drawing call carries ckGiven although the board keeps ckEntered for this cell, so the
    // log cannot be used to read the stored kind.
    EXPECT_EQ(host.log.back(), "DrawDigit(2,1,0,ckGiven)");
    ExpectCursor(2, 1);
    // Digits typed in entry mode are not recorded, so undo has nothing to take back from them.
    EXPECT_EQ(game.History().Count(), 0);
    ExpectStatus("", Black);
}

// One refused digit: the cell as column and row, the key typed there, and the exact status text
// expected, including the double space before "groep".
struct ConflictCase {
    int x, y;
    char digit;
    const char* text;
};

TEST_F(GameTest, ASolvingDigitThatBreaksTheRuleNamesTheHouseInRedAndBeeps)
{
    SolvePuzzle();
    // The first case breaks two rules at once: the 5 in (1,1) shares both row 1 and group 1 with
    // (3,1). The expected text names the row, so the row takes precedence over the group.
    const ConflictCase cases[] = {
        {3, 1, '5', "5 komt al voor in rij 1"},
        {1, 3, '4', "4 komt al voor in kolom 1"},
        {3, 2, '3', "3 komt al voor in  groep 1"},
        {4, 4, '2', "2 komt al voor in  groep 5"},
    };
    // The host's beep count is not reset between the cases, so the expected number rises by one
    // with each.
    int beeps = 0;
    for (const ConflictCase& c : cases) {
        TypeAt(c.x, c.y, c.digit);
        ExpectStatus(c.text, Red);
        EXPECT_EQ(host.beeps, ++beeps) << c.text;
        EXPECT_EQ(game.Board().Digit(c.x, c.y), 0) << c.text;
        EXPECT_FALSE(game.DigitPlaced());
    }
    EXPECT_EQ(game.History().Count(), 0);
}

TEST_F(GameTest, GivenAndHintedCellsAndDeletingAnEmptyCellOnlyBeep)
{
    SolvePuzzle();
    // Placed directly, so the hinted 4 exists without a hint having been filled in.
    TGameTestAccess::Board(game)(3, 1) = {4, ckHinted};
    TypeAt(4, 4, '2');  // a red text to keep
    // Taken after the conflict above has beeped, so that the sum below counts only the five
    // refusals: four typed keys and the Delete.
    const int beeps = host.beeps;
    host.ClearLog();
    TypeAt(1, 1, '4');  // given
    TypeAt(3, 1, '1');  // hinted
    TypeAt(3, 1, '0');
    TypeAt(4, 1, '0');  // empty
    // Delete works on the cursor cell, which is still the empty (4,1) from the last click.
    Key(KeyDelete);
    EXPECT_EQ(host.beeps, beeps + 5);
    ExpectStatus("2 komt al voor in  groep 5", Red);
    EXPECT_EQ(host.Count("SetStatusLine(2 komt al voor in  groep 5,$0000FF)"), 0) << "not shown again";
    EXPECT_EQ(game.Board().Digit(1, 1), 5);
    EXPECT_EQ(game.Board().Digit(3, 1), 4);
}

TEST_F(GameTest, AnEnteredDigitCanBeOverwrittenAndDeleted)
{
    SolvePuzzle();
    TypeAt(3, 1, '1');
    EXPECT_EQ(host.shown[3][1], "1:ckEntered");
    TypeAt(4, 1, '2');
    TypeAt(3, 1, '4');
    ExpectStatus("", Black);
    ExpectCursor(3, 1);
    // Three digits were typed but two entries remain: overwriting (3,1) drops its old entry and
    // adds the new one at the end. That is why (4,1), typed second, is now entry 1.
    ASSERT_EQ(game.History().Count(), 2);
    EXPECT_EQ(game.History().Entry(1).x, 4);
    EXPECT_EQ(game.History().Last().x, 3);
    EXPECT_EQ(game.History().Last().digit, 4);

    Type("4");  // the cell's own digit counts as a conflict in its row
    ExpectStatus("4 komt al voor in rij 1", Red);

    host.ClearLog();
    Key(KeyDelete);
    EXPECT_EQ(game.Board().Digit(3, 1), 0);
    EXPECT_EQ(game.Board()(3, 1).kind, ckEntered);
    ExpectStatus("", Red);  // cleared; the colour stays
    EXPECT_EQ(host.log[1], "DrawDigit(3,1,0,ckEntered)");
    // Deleting a digit takes its entry out of the history instead of adding one, which leaves
    // (4,1) as the last.
    ASSERT_EQ(game.History().Count(), 1);
    EXPECT_EQ(game.History().Last().x, 4);
    ExpectCursor(3, 1);
}

TEST_F(GameTest, TheEightyFirstDigitSolvesAndFreezesTheBoard)
{
    std::array<std::string_view, 9> rows = EasySolution;
    // The last row lacks only its 9: the eight digits shown add up to 36, and a full row to 45.
    // With 80 digits on the board, the next one completes it.
    rows[8] = "34528617.";
    SolvePuzzle(rows);
    PressAid(abCandidates);
    PressAid(abHints);
    ExpectStatus("enkel cijfer: (9) rij 9 kolom 9", Green);
    ExpectCursor(9, 9);
    host.ClearLog();

    // No click is needed, because showing the hint has already moved the cursor to (9,9).
    Type("9");
    // Blue appears in the log below as $FF0000, so the logged colours have blue in the high byte
    // and red in the low one.
    ExpectStatus("oplossing gevonden", Blue);
    EXPECT_EQ(game.GameState(), gsSolved);
    // No candidates and no hint after the last digit.
    EXPECT_EQ(host.log, (std::vector<std::string>{"SetStatusLine(,$00D000)",
                                                  "DrawDigit(9,9,9,ckEntered)",
                                                  "SetStatusLine(oplossing gevonden,$FF0000)"}));
    ExpectAidButtons({stDown, stDown, stFlat, stFlat, stFlat, stFlat});

    host.ClearLog();
    // The key counts as handled even though nothing moves, unlike a key pressed while the
    // clipboard job waits, for which Key returns false.
    EXPECT_TRUE(Key(KeyLeft));
    Type("1 ");
    Click(1, 1);
    EXPECT_TRUE(host.log.empty());
    ExpectCursor(9, 9);
}

TEST_F(GameTest, CandidatesAndHintsGoOnAndOffWithTheirButtons)
{
    SolvePuzzle();
    // The first two entries are the candidates and hints buttons. As the steps below show, the
    // third and fourth appear only while hints are on, the second and fifth need candidates, and
    // the sixth needs only solving mode.
    ExpectAidButtons({stFlat, stHidden, stHidden, stHidden, stHidden, stFlat});
    ExpectCursor(1, 1);
    host.ClearLog();

    PressAid(abCandidates);
    ExpectAidButtons({stDown, stFlat, stHidden, stHidden, stFlat, stFlat});
    EXPECT_TRUE(game.CandidatesShown());
    EXPECT_EQ(host.shown[3][1], "{1,2,4}");
    EXPECT_EQ(host.shown[5][5], "{5}");
    EXPECT_EQ(host.shown[1][1], "") << "a given digit is not drawn over";
    EXPECT_EQ(host.Count("DrawCandidates(3,1,{1,2,4})"), 1);
    // One drawing for each empty cell: 81 cells less the 30 given digits.
    EXPECT_EQ(std::count_if(host.log.begin(), host.log.end(),
                            [](const std::string& e) { return e.starts_with("DrawCandidates"); }),
              51);

    PressAid(abHints);
    ExpectAidButtons({stDown, stDown, stFlat, stFlat, stFlat, stFlat});
    ExpectStatus("enkel cijfer: (5) rij 5 kolom 5", Green);
    ExpectCursor(5, 5);

    PressAid(abHints);  // off again: the text goes, its colour stays
    ExpectAidButtons({stDown, stFlat, stHidden, stHidden, stFlat, stFlat});
    EXPECT_FALSE(game.HintsShown());
    ExpectStatus("", Green);

    PressAid(abHints);
    // Cleared after the hints are back on, so that the BlankCell count further down covers only
    // the switching off of the candidates.
    host.ClearLog();
    PressAid(abCandidates);  // off, with hints on: both go, and the hint with them
    ExpectAidButtons({stFlat, stHidden, stHidden, stHidden, stHidden, stFlat});
    EXPECT_FALSE(game.CandidatesShown());
    EXPECT_FALSE(game.HintsShown());
    EXPECT_EQ(game.Hint().kind, hkNone);
    EXPECT_EQ(BlankEmptyCells(), 51);
    EXPECT_EQ(host.Count("BlankCell(3,1)"), 1);

    PressAid(abCandidates);  // the hint button comes back up, not down
    ExpectAidButtons({stDown, stFlat, stHidden, stHidden, stFlat, stFlat});
}

TEST_F(GameTest, WithHintsOnEveryTypedDigitRefreshesCandidatesAndHint)
{
    SolvePuzzle();
    PressAid(abCandidates);
    PressAid(abHints);
    // The cursor already stands on (5,5) because the hint put it there. Cell (4,4) lies in the
    // same group, so the typed 5 must also vanish from its candidates.
    Type("5");  // the hinted single at (5,5), typed
    EXPECT_EQ(host.shown[5][5], "5:ckEntered");
    EXPECT_EQ(host.shown[4][4], "{7,9}") << "5 left (4,4) with the new digit";
    EXPECT_EQ(host.statusColor, Green);
    EXPECT_TRUE(host.statusText.starts_with("en")) << host.statusText;
    // The cursor follows the new hint, with col as its x and row as its y. The test compares with
    // the hint itself and so does not depend on which one is found next.
    EXPECT_EQ(game.CursorX(), game.Hint().col);
    EXPECT_EQ(game.CursorY(), game.Hint().row);
}

TEST_F(GameTest, ACommandSwitchesTheAidsOffButLeavesSolvingOn)
{
    SolvePuzzle();
    TypeAt(3, 1, '4');
    PressAid(abCandidates);
    PressAid(abHints);
    host.ClearLog();

    // The answer has to be queued before the button is pressed, since the command asks for the
    // name at once. An empty answer means no file name was chosen.
    host.saveAnswers.push_back(std::nullopt);
    PressCommand(cbSave);
    EXPECT_EQ(host.Count("AskSaveFileName"), 1);
    EXPECT_EQ(host.Button(bbCommandBar, cbSave), stFlat) << "saving releases it itself";
    EXPECT_EQ(game.GameState(), gsSolving);
    ExpectAidButtons({stHidden, stHidden, stHidden, stHidden, stHidden, stHidden});
    EXPECT_FALSE(game.CandidatesShown());
    EXPECT_FALSE(game.HintsShown());
    EXPECT_EQ(game.Hint().kind, hkNone);
    // One less than the 51 empty cells of the puzzle, because (3,1) now holds the typed 4.
    EXPECT_EQ(BlankEmptyCells(), 50);
    ExpectStatus("", Black);

    TypeAt(4, 1, '6');  // still a solving digit
    EXPECT_EQ(game.Board()(4, 1).kind, ckEntered);
    // The key only schedules the undo; the digit leaves the board at the next tick. The history
    // then falls from two entries back to the one for (3,1).
    Key(KeyBack);  // still takes it back
    EXPECT_EQ(game.TimerJob(), tjUndo);
    Tick();
    EXPECT_EQ(game.Board().Digit(4, 1), 0);
    EXPECT_EQ(game.History().Count(), 1);
}

TEST_F(GameTest, EnteringAPuzzleBlanksTheCandidates)
{
    SolvePuzzle();
    PressAid(abCandidates);
    PressCommand(cbEnter);
    EXPECT_EQ(BlankEmptyCells(), 51);
    ExpectAidButtons({stHidden, stHidden, stHidden, stHidden, stHidden, stHidden});
    EXPECT_EQ(game.GameState(), gsEntering);
    ExpectCursor(1, 1);
}

TEST_F(GameTest, OpenAndHelpRunTheirPlatformCommands)
{
    host.openAnswers.push_back(std::nullopt);
    PressCommand(cbOpen);
    EXPECT_EQ(host.Count("AskOpenFileName"), 1);
    EXPECT_EQ(game.GameState(), gsIdle);
    host.ClearLog();
    PressCommand(cbHelp);
    EXPECT_EQ(host.helpShown, 1);
    // The button is released only after the help window call, so the order in this list matters.
    EXPECT_EQ(host.log, (std::vector<std::string>{"SetStatusLine(,$000000)", "ShowHelpWindow",
                                                  "ReleaseBtn(command,7)"}));
    EXPECT_EQ(host.Button(bbCommandBar, cbHelp), stFlat);
    EXPECT_EQ(host.Button(bbCommandBar, cbOpen), stFlat) << "the open command releases it";
}

TEST_F(GameTest, ClipboardPastesOnAnEmptyBoardCopiesOtherwiseAndComesUpAtTheTick)
{
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty board" : "board with a digit");
        TGameTestAccess::Board(game) = TBoard{};
        // A single digit in the very last cell is enough to turn pasting into copying, so the test
        // for an empty board has to reach (9,9).
        if (!empty)
            TGameTestAccess::Board(game)(9, 9).digit = 1;
        host.ClearLog();
        PressCommand(cbClipboard);
        const std::vector<std::string> pasteOrCopy =
            empty ? std::vector<std::string>{"ClipboardText", "SetStatusLine(klembord bevat geen tekst,$0000FF)"}
                  : std::vector<std::string>{"SetClipboardText",
                                             "SetStatusLine(puzzle op klembord geplaatst,$000000)"};
        // Both branches share the same frame: the status line is emptied first, then the paste or
        // copy reports its result, and the timer is restarted last to bring the button up later.
        std::vector<std::string> expected{"SetStatusLine(,$000000)"};
        expected.insert(expected.end(), pasteOrCopy.begin(), pasteOrCopy.end());
        expected.insert(expected.end(), {"StopTimer", "StartTimer"});
        EXPECT_EQ(host.log, expected);
        // While the job waits the game is in gsRestored, not gsIdle; the tick makes the change to
        // gsIdle and releases the button.
        EXPECT_EQ(game.GameState(), gsRestored);
        EXPECT_EQ(game.TimerJob(), tjReleaseClipboard);
        EXPECT_EQ(host.Button(bbCommandBar, cbClipboard), stDown);

        EXPECT_FALSE(Key(KeyRight)) << "the board waits for the job";
        host.ClearLog();
        Tick();
        EXPECT_EQ(host.log, (std::vector<std::string>{"StopTimer", "ReleaseBtn(command,2)"}));
        EXPECT_EQ(host.Button(bbCommandBar, cbClipboard), stFlat);
        EXPECT_EQ(game.GameState(), gsIdle);
        EXPECT_EQ(game.TimerJob(), tjNone);
        EXPECT_FALSE(host.timerRunning);
    }
}

TEST_F(GameTest, AModeChosenBeforeTheClipboardTickStays)
{
    for (const int command : {cbEnter, cbSolve}) {
        PressCommand(cbClipboard);
        PressCommand(command);
        // The tick of the clipboard job would normally set gsIdle. Here a mode was chosen in
        // between, and it must survive, with its button still down.
        Tick();
        EXPECT_EQ(game.GameState(), command == cbEnter ? gsEntering : gsSolving);
        EXPECT_EQ(host.Button(bbCommandBar, command), stDown);
        EXPECT_FALSE(host.timerRunning);
        Type("7");
        EXPECT_EQ(Digit(1, 1), 7) << "the board takes digits again";
        // Without this the 7 would still be in (1,1) on the second pass, where typing it again
        // conflicts with the cell itself.
        TGameTestAccess::Board(game) = TBoard{};
    }
}

TEST_F(GameTest, EscWhileTheClipboardButtonIsDownLeavesItDown)
{
    PressCommand(cbClipboard);
    // Esc ends the waiting job, so the tick that follows has nothing to run and neither releases
    // the button nor leaves gsRestored.
    EXPECT_TRUE(Key(KeyEscape));
    Tick();
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(host.Button(bbCommandBar, cbClipboard), stDown);
    EXPECT_EQ(game.GameState(), gsRestored);
}

TEST_F(GameTest, FillingOneHintPlacesAGreyDigitAndShowsTheNextHint)
{
    SolvePuzzle();
    PressAid(abCandidates);
    PressAid(abHints);
    host.ClearLog();

    PressAid(abFillOne);
    EXPECT_EQ(game.Board()(5, 5).digit, 5);
    EXPECT_EQ(game.Board()(5, 5).kind, ckHinted);
    EXPECT_EQ(host.shown[5][5], "5:ckHinted");
    // The digit is placed during the press itself, without a tick, and no job is left behind
    // afterwards.
    EXPECT_EQ(host.log[0], "StopTimer");
    EXPECT_EQ(host.log[1], "RestoreCellRing(5,5)");
    EXPECT_EQ(host.log[2], "DrawCursorFrame(5,5)");
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(host.statusColor, Green);
    EXPECT_NE(host.statusText, "enkel cijfer: (5) rij 5 kolom 5");
    ExpectCursor(game.Hint().col, game.Hint().row);
    // A filled-in hint is recorded like a typed digit.
    ASSERT_EQ(game.History().Count(), 1);
    EXPECT_EQ(game.History().Last().x, 5);
}

TEST_F(GameTest, FillingStopsAtADeadEndAndKeepsItsText)
{
    // Cell (9,1) has no candidate left: row 1 already holds 1 to 8, and the 9 in (9,5) blocks
    // column 9. These nine digits are also the count expected after each attempt to fill.
    SolvePuzzle({"12345678.", ".........", ".........", ".........", "........9", ".........",
                 ".........", ".........", "........."});
    PressAid(abCandidates);
    PressAid(abHints);
    ExpectStatus("leeg veld: rij 1 kolom 9", Red);
    // A dead end leaves the cursor where it was, whereas a single digit hint moves it to its cell.
    ExpectCursor(1, 1);
    for (int button : {abFillOne, abFillAll}) {
        host.ClearLog();
        PressAid(button);
        EXPECT_EQ(game.TimerJob(), tjNone);
        EXPECT_FALSE(host.timerRunning);
        EXPECT_EQ(CountFilled(game.Board()), 9);
        ExpectStatus("leeg veld: rij 1 kolom 9", Red);
    }
    // The interval has gone from the initial 333 to 500 and stays there, although no job is
    // running.
    EXPECT_EQ(host.timerInterval, 500);
}

// Where the hint finder finds nothing on a board that is not full, the line says so and
// points to "s"; "alle invullen" then places nothing and keeps that text.
TEST_F(GameTest, WithNoHintLeftTheLinePointsToTheStepKey)
{
    SolvePuzzle({".........", ".........", ".........", ".........", ".........", ".........",
                 "..5......", ".........", "........."});
    PressAid(abCandidates);
    PressAid(abHints);
    // Hints are switched on here, so hkNone by itself does not mean that the aid is off.
    EXPECT_EQ(game.Hint().kind, hkNone);
    ExpectStatus(std::string(NoHintLeftText), Black);
    for (int button : {abFillOne, abFillAll}) {
        PressAid(button);
        EXPECT_EQ(game.TimerJob(), tjNone);
        EXPECT_EQ(CountFilled(game.Board()), 1);
        ExpectStatus(std::string(NoHintLeftText), Black);
    }
    PressAid(abHints);  // off: the line goes blank as before
    ExpectStatus("", Black);
}

TEST_F(GameTest, FillingStopsWhenTheHintedDigitIsRefused)
{
    SolvePuzzle();
    PressAid(abCandidates);
    PressAid(abHints);
    TGameTestAccess::SetHint(game, THint{1, 1, 1, 5, hkSingle});  // names the given (1,1)
    PressAid(abFillAll);
    // Exactly one beep: the job ends at the refusal instead of trying the same cell again at later
    // ticks.
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_FALSE(host.timerRunning);
}

TEST_F(GameTest, FillingAllGoesOnWithoutHintsButStopsWithoutCandidates)
{
    SolvePuzzle();
    PressAid(abCandidates);
    PressAid(abHints);
    PressAid(abFillAll);
    EXPECT_EQ(host.timerInterval, 500);
    EXPECT_TRUE(host.timerRunning);
    // The first digit is placed by the press itself; each further one waits for a tick.
    EXPECT_EQ(game.History().Count(), 1);

    // Switching hints off clears the text but does not end the job, which depends on the
    // candidates being shown.
    PressAid(abHints);  // hints off: the next tick still places a digit and shows the hint
    ExpectStatus("", Green);
    Tick();
    EXPECT_EQ(game.History().Count(), 2);
    EXPECT_EQ(host.statusColor, Green);
    EXPECT_FALSE(host.statusText.empty());
    EXPECT_TRUE(host.timerRunning);

    PressAid(abCandidates);  // candidates off: the hint is gone, so is the job
    Tick();
    EXPECT_EQ(game.History().Count(), 2);
    EXPECT_EQ(game.TimerJob(), tjNone);
    EXPECT_FALSE(host.timerRunning);
}

TEST_F(GameTest, RepaintDrawsDigitsColumnByColumnThenCandidatesThenTheCursor)
{
    TGameTestAccess::Board(game) = BoardFromRows({"5........", ".........", ".........", ".........", ".........",
                                ".........", ".........", ".........", "........."});
    TGameTestAccess::Board(game)(2, 1) = {7, ckEntered};
    TGameTestAccess::Board(game)(1, 2) = {3, ckHinted};
    host.ClearLog();
    game.RepaintBoard();
    // Cell (1,2) comes before (2,1), which shows that the column is the outer loop. No candidates
    // or cursor calls follow, because neither is on the board yet.
    EXPECT_EQ(host.log, (std::vector<std::string>{"DrawDigit(1,1,5,ckGiven)", "DrawDigit(1,2,3,ckHinted)",
                                                  "DrawDigit(2,1,7,ckEntered)"}));

    // The command is pressed directly, since SolvePuzzle would replace this board and its three
    // different kinds.
    PressCommand(cbSolve);
    PressAid(abCandidates);
    host.ClearLog();
    game.RepaintBoard();
    // Three digits, one candidates call for each of the 81 - 3 = 78 empty cells, and two calls for
    // the cursor, 83 in all.
    ASSERT_EQ(host.log.size(), 3u + 78u + 2u);
    // Candidates go row by row, unlike the digits: the first empty cell in row 1 is (3,1), while
    // going by columns would start at (1,3). Row 1 rules out 5 and 7, and the 3 in (1,2) is in the
    // same group, which leaves these six.
    EXPECT_EQ(host.log[3], "DrawCandidates(3,1,{1,2,4,6,8,9})");
    EXPECT_EQ(host.log[81], "RestoreCellRing(1,1)");
    EXPECT_EQ(host.log[82], "DrawCursorFrame(1,1)");
}

}  // namespace
