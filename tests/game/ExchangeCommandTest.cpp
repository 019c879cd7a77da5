// SPDX-License-Identifier: GPL-3.0-or-later
// The file and clipboard commands of the command bar, and the file named on the command line,
// run through the game against a recording host and real files in a fresh folder.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/PuzzleFile.h"
#include "exchange/TempFolder.h"
#include "support/GameFixture.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Log = std::vector<std::string>;

// Every cell as its digit ("." for 0) and kind letter (g, h, e), one string per row, so that
// a failure shows where two boards differ, kinds of empty cells included.
std::array<std::string, 9> CellRows(const TBoard& b)
{
    std::array<std::string, 9> rows;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            const TCell& c = b(x, y);
            rows[y - 1] += c.digit ? char('0' + c.digit) : '.';
            rows[y - 1] += c.kind == ckGiven ? 'g' : c.kind == ckHinted ? 'h' : 'e';
            rows[y - 1] += ' ';
        }
    return rows;
}

// size zero bytes but one.
Bytes WithByte(std::size_t size, std::size_t at, std::uint8_t value)
{
    Bytes bytes(size, 0);
    bytes[at] = value;
    return bytes;
}

// A puzzle unlike EasyPuzzle, with a digit of every kind.
TBoard OtherBoard()
{
    TBoard b{};
    b(3, 2) = {5, ckGiven};
    b(1, 1) = {9, ckEntered};
    b(4, 4) = {6, ckHinted};
    return b;
}

class ExchangeCommandTest : public GameFixture {
protected:
    TempFolder folder;

    // The easy puzzle being solved: a typed 4 in the history, the candidates on the board.
    void SolvingWithAMove()
    {
        TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
        PressCommand(cbSolve);
        game.MoveCursor(3, 1);
        Type("4");
        PressAid(abCandidates);
        ASSERT_EQ(game.History().Count(), 1);
        ASSERT_TRUE(game.CandidatesShown());
    }

    fs::path WritePuzzle(const fs::path& path, const TBoard& board)
    {
        const TPuzzleFileRecord record = RecordFromBoard(board);
        WriteBytes(path, Bytes(std::begin(record.bytes), std::end(record.bytes)));
        return path;
    }

    // The calls from the first one named entry on.
    Log LogFrom(const std::string& entry) const
    {
        const auto at = std::find(host.log.begin(), host.log.end(), entry);
        return Log(at, host.log.end());
    }
};

TEST_F(ExchangeCommandTest, OpenPutsTheFileOnTheBoardNamesItAndEmptiesTheHistory)
{
    SolvingWithAMove();
    const fs::path path = WritePuzzle(folder / "puzzel1.sdk", OtherBoard());
    host.openAnswers.push_back(path.string());
    host.ClearLog();

    PressCommand(cbOpen);

    EXPECT_EQ(LogFrom("AskOpenFileName"),
              (Log{"AskOpenFileName", "SetTitle(Zifferon : puzzel1.sdk)",
                   "SetStatusLine(geopend : puzzel1.sdk,$000000)", "RedrawBoard", "ReleaseBtn(command,0)"}));
    TBoard expected = OtherBoard();
    expected(4, 4).kind = ckEntered;  // the file knows given or not
    EXPECT_EQ(CellRows(game.Board()), CellRows(expected));
    EXPECT_EQ(host.title, "Zifferon : puzzel1.sdk");
    ExpectStatus("geopend : puzzel1.sdk", Black);
    EXPECT_EQ(host.Button(bbCommandBar, cbOpen), stFlat);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(game.GameState(), gsSolving) << "opening leaves the game as it was";
    EXPECT_FALSE(game.CandidatesShown());
    EXPECT_EQ(game.History().Count(), 0);

    EXPECT_TRUE(Key(KeyBack));
    EXPECT_EQ(game.TimerJob(), tjNone) << "no move of the old puzzle to take back";
    EXPECT_EQ(Digit(1, 1), 9);
}

// Only a full board is solved: a puzzle with empty cells opened over a solved board is solved
// on, a full one stays solved.
TEST_F(ExchangeCommandTest, OpenOverASolvedBoardSolvesOnUnlessTheFileIsFull)
{
    const struct {
        TBoard file;
        TGameState after;
    } cases[] = {{OtherBoard(), gsSolving}, {BoardFromRows(EasySolution), gsSolved}};
    for (const auto& c : cases) {
        TGameTestAccess::Board(game) = BoardFromRows(EasySolution);
        TGameTestAccess::SetGameState(game, gsSolved);
        host.openAnswers.push_back(WritePuzzle(folder / "p.sdk", c.file).string());
        PressCommand(cbOpen);
        EXPECT_EQ(game.GameState(), c.after);
        ExpectStatus("geopend : p.sdk", Black);
    }
}

// A made puzzle takes the path of an opened file: its digits given, the other cells empty and
// entered, the history emptied, the aids off, the game state as it was; the title names no file.
TEST_F(ExchangeCommandTest, ANewPuzzleGoesOnTheBoardAsAnOpenedFileDoes)
{
    SolvingWithAMove();
    TSolverDigits givens{};
    givens[CellIndex(3, 2)] = 5;
    givens[CellIndex(7, 8)] = 5;
    host.title = "Zifferon : oud.sdk";
    host.ClearLog();

    game.TakeOverNewPuzzle(givens, lvHard);

    EXPECT_EQ(LogFrom("SetTitle(Zifferon : )"),
              (Log{"SetTitle(Zifferon : )", "SetStatusLine(nieuwe puzzel: moeilijk,$000000)", "RedrawBoard"}));
    TBoard expected{};
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            expected(x, y).kind = ckEntered;
    expected(3, 2) = {5, ckGiven};
    expected(7, 8) = {5, ckGiven};
    EXPECT_EQ(CellRows(game.Board()), CellRows(expected));
    EXPECT_EQ(game.GameState(), gsSolving);
    EXPECT_FALSE(game.CandidatesShown());
    EXPECT_EQ(host.Button(bbAidColumn, abCandidates), stHidden);
    EXPECT_EQ(game.History().Count(), 0);

    // Over a solved board the game is solved on; an idle game stays idle.
    TGameTestAccess::Board(game) = BoardFromRows(EasySolution);
    TGameTestAccess::SetGameState(game, gsSolved);
    game.TakeOverNewPuzzle(givens, lvEasy);
    EXPECT_EQ(game.GameState(), gsSolving);
    ExpectStatus("nieuwe puzzel: makkelijk", Black);
    PressCommand(cbErase);
    game.TakeOverNewPuzzle(givens, lvExtreme);
    EXPECT_EQ(game.GameState(), gsIdle);
    ExpectStatus("nieuwe puzzel: extreem", Black);
}

TEST_F(ExchangeCommandTest, CancelledOpenOnlyRedrawsAndReleasesTheButton)
{
    SolvingWithAMove();
    const TBoard before = game.Board();
    host.title = "Zifferon : oud.sdk";
    host.openAnswers.push_back(std::nullopt);
    PressCommand(cbOpen);

    EXPECT_EQ(LogFrom("AskOpenFileName"), (Log{"AskOpenFileName", "RedrawBoard", "ReleaseBtn(command,0)"}));
    EXPECT_EQ(CellRows(game.Board()), CellRows(before));
    EXPECT_EQ(host.title, "Zifferon : oud.sdk");
    ExpectStatus("", Black);
    EXPECT_EQ(host.Button(bbCommandBar, cbOpen), stFlat);
    EXPECT_EQ(game.History().Count(), 1);
}

struct BadFile {
    const char* name;
    Bytes bytes;  // the file's content; none: the file is not made
    bool isFolder;
    const char* reason;
};
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.name; }

class OpenFailing : public ExchangeCommandTest, public testing::WithParamInterface<BadFile> {};

TEST_P(OpenFailing, ShowsOneErrorAndLeavesBoardTitleGameAndHistory)
{
    const BadFile& bad = GetParam();
    const fs::path path = folder / bad.name;
    if (bad.isFolder)
        fs::create_directory(path);
    else if (!bad.bytes.empty())
        WriteBytes(path, bad.bytes);
    SolvingWithAMove();
    const TBoard before = game.Board();
    host.title = "Zifferon : oud.sdk";
    host.openAnswers.push_back(path.string());
    host.ClearLog();

    PressCommand(cbOpen);

    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(path.string()), std::string::npos) << host.errors[0];
    EXPECT_NE(host.errors[0].find(bad.reason), std::string::npos) << host.errors[0];
    EXPECT_EQ(LogFrom("AskOpenFileName"), (Log{"AskOpenFileName", "ShowError", "ReleaseBtn(command,0)"}));
    EXPECT_EQ(CellRows(game.Board()), CellRows(before));
    EXPECT_EQ(host.title, "Zifferon : oud.sdk");
    ExpectStatus("", Black);
    EXPECT_EQ(game.GameState(), gsSolving);
    EXPECT_EQ(game.History().Count(), 1);
    EXPECT_EQ(host.Button(bbCommandBar, cbOpen), stFlat) << "the next press opens again";
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, OpenFailing,
    testing::Values(BadFile{"ontbreekt.sdk", {}, false, "bestaat niet"},
                    BadFile{"kort.sdk", Bytes(100, 1), false, "100 bytes"},
                    BadFile{"cijfer.sdk", WithByte(162, TPuzzleFileRecord::DigitOffset(2, 3), 10), false,
                            "kolom 2, rij 3 heeft het cijfer 10"},
                    BadFile{"map.sdk", {}, true, "is een map"}),
    [](const testing::TestParamInfo<BadFile>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

TEST_F(ExchangeCommandTest, SavedFileOpensAgainWithGivenDigitsGivenAndTheOthersEntered)
{
    TGameTestAccess::Board(game) = OtherBoard();
    host.title = "Zifferon : oud.sdk";
    const fs::path path = folder / "puzzel1.sdk";
    host.saveAnswers.push_back(path.string());
    host.ClearLog();

    PressCommand(cbSave);

    EXPECT_EQ(host.log, (Log{"SetStatusLine(,$000000)", "AskSaveFileName",
                             "SetStatusLine(opgeslagen : puzzel1.sdk,$000000)", "ReleaseBtn(command,1)"}));
    EXPECT_EQ(host.title, "Zifferon : oud.sdk") << "saving keeps the title";
    EXPECT_EQ(host.Button(bbCommandBar, cbSave), stFlat);
    const Bytes bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 162u);
    EXPECT_EQ(bytes[38], 5);
    EXPECT_EQ(bytes[39], 1);
    EXPECT_EQ(bytes[TPuzzleFileRecord::DigitOffset(4, 4)], 6);
    EXPECT_EQ(bytes[TPuzzleFileRecord::DigitOffset(4, 4) + 1], 0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"puzzel1.sdk"});

    PressCommand(cbErase);
    host.openAnswers.push_back(path.string());
    PressCommand(cbOpen);
    EXPECT_EQ(host.title, "Zifferon : puzzel1.sdk");
    ExpectStatus("geopend : puzzel1.sdk", Black);
    EXPECT_EQ(game.Board()(3, 2).digit, 5);
    EXPECT_EQ(game.Board()(3, 2).kind, ckGiven);
    EXPECT_EQ(game.Board()(4, 4).digit, 6);
    EXPECT_EQ(game.Board()(4, 4).kind, ckEntered);
    EXPECT_EQ(game.Board()(1, 1).digit, 9);
    EXPECT_EQ(game.Board()(1, 1).kind, ckEntered);
    EXPECT_EQ(CountFilled(game.Board()), 3);
}

TEST_F(ExchangeCommandTest, SaveWritesTheBoardAsItIsWhenTheNameIsConfirmed)
{
    SolvingWithAMove();
    Key(KeyBack);  // points out the typed 4; the next tick takes it away
    ASSERT_EQ(game.TimerJob(), tjUndo);
    host.whileDialogOpen = [this] { Tick(); };
    const fs::path path = folder / "puzzel1.sdk";
    host.saveAnswers.push_back(path.string());

    PressCommand(cbSave);

    EXPECT_EQ(Digit(3, 1), 0);
    EXPECT_EQ(ReadBytes(path)[TPuzzleFileRecord::DigitOffset(3, 1)], 0) << "the file shows what the board shows";
}

TEST_F(ExchangeCommandTest, CancelledSaveWritesNothingAndReleasesTheButton)
{
    TGameTestAccess::Board(game) = OtherBoard();
    host.saveAnswers.push_back(std::nullopt);
    host.ClearLog();
    PressCommand(cbSave);
    EXPECT_EQ(host.log, (Log{"SetStatusLine(,$000000)", "AskSaveFileName", "ReleaseBtn(command,1)"}));
    EXPECT_EQ(host.Button(bbCommandBar, cbSave), stFlat);
    EXPECT_TRUE(folder.Entries().empty());
}

// Makes one file system call of a save fail as a full or broken disk would.
using TBreak = void (*)(TSaveCalls&);
int FailWith(int error)
{
    errno = error;
    return -1;
}

TEST_F(ExchangeCommandTest, FailedSaveShowsOneErrorAndKeepsAnOldFile)
{
    const Bytes old = WithByte(162, 0, 7);
    WriteBytes(folder / "oud.sdk", old);
    TGameTestAccess::Board(game) = OtherBoard();
    host.title = "Zifferon : oud.sdk";
    const struct {
        const char* what;
        fs::path path;
        TBreak breakIt;
        const char* reason;
    } cases[] = {
        {"in a missing folder", folder / "geen" / "puzzel1.sdk", nullptr, "bestaat niet"},
        {"onto a folder", folder.Path(), nullptr, "is een map"},
        {"no temporary file", folder / "oud.sdk",
         [](TSaveCalls& c) { c.CreateNew = [](const char*, mode_t) { return FailWith(EIO); }; },
         "kan niet worden geschreven"},
        {"write stops half-way", folder / "oud.sdk",
         [](TSaveCalls& c) {
             c.Write = [](int fd, const void* data, std::size_t count) -> ssize_t {
                 return count == PuzzleFileSize ? ::write(fd, data, count / 2) : FailWith(ENOSPC);
             };
         },
         "het schrijven is mislukt: de schijf is vol"},
        {"fsync", folder / "oud.sdk", [](TSaveCalls& c) { c.Sync = [](int) { return FailWith(EIO); }; },
         "het vastleggen op de schijf is mislukt"},
        {"close", folder / "oud.sdk",
         [](TSaveCalls& c) {
             c.Close = [](int fd) {
                 ::close(fd);
                 return FailWith(EIO);
             };
         },
         "het schrijven is mislukt"},
        {"rename", folder / "oud.sdk",
         [](TSaveCalls& c) { c.Rename = [](const char*, const char*) { return FailWith(EXDEV); }; },
         "niet op zijn plaats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSaveCalls calls = PosixSaveCalls();
        if (c.breakIt)
            c.breakIt(calls);
        game.SetPuzzleFileCalls(calls);
        host.errors.clear();
        host.saveAnswers.push_back(c.path.string());
        host.ClearLog();

        PressCommand(cbSave);

        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_NE(host.errors[0].find(c.path.string()), std::string::npos) << host.errors[0];
        EXPECT_NE(host.errors[0].find(c.reason), std::string::npos) << host.errors[0];
        EXPECT_EQ(host.log, (Log{"SetStatusLine(,$000000)", "AskSaveFileName", "ShowError", "ReleaseBtn(command,1)"}));
        ExpectStatus("", Black);
        EXPECT_EQ(host.title, "Zifferon : oud.sdk");
        EXPECT_EQ(host.Button(bbCommandBar, cbSave), stFlat);
        EXPECT_EQ(ReadBytes(folder / "oud.sdk"), old);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"}) << "no temporary file left";
    }
    EXPECT_EQ(CellRows(game.Board()), CellRows(OtherBoard()));
}

// Once the new file has replaced the old one, a folder that cannot be synced is still reported:
// the save is not called a success, though the new bytes are in place.
TEST_F(ExchangeCommandTest, SaveWhoseFolderCannotBeSyncedIsReportedNotCalledSaved)
{
    WriteBytes(folder / "oud.sdk", WithByte(162, 0, 7));
    TGameTestAccess::Board(game) = OtherBoard();
    TSaveCalls calls = PosixSaveCalls();
    calls.SyncFolder = [](const char*) { return FailWith(EIO); };
    game.SetPuzzleFileCalls(calls);
    host.saveAnswers.push_back((folder / "oud.sdk").string());
    host.ClearLog();

    PressCommand(cbSave);

    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("is bewaard, maar de map"), std::string::npos) << host.errors[0];
    EXPECT_EQ(host.log, (Log{"SetStatusLine(,$000000)", "AskSaveFileName", "ShowError", "ReleaseBtn(command,1)"}));
    ExpectStatus("", Black);
    const TPuzzleFileRecord record = RecordFromBoard(OtherBoard());
    EXPECT_EQ(ReadBytes(folder / "oud.sdk"), Bytes(record.bytes, record.bytes + PuzzleFileSize));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
}

// A mode that could not be kept on the new file is not called a success either.
TEST_F(ExchangeCommandTest, SaveThatCannotKeepTheModeIsReportedNotCalledSaved)
{
    WriteBytes(folder / "oud.sdk", WithByte(162, 0, 7));
    fs::permissions(folder / "oud.sdk", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TSaveCalls calls = PosixSaveCalls();
    calls.ChangeMode = [](int, mode_t) { return FailWith(EPERM); };
    game.SetPuzzleFileCalls(calls);
    host.saveAnswers.push_back((folder / "oud.sdk").string());
    host.ClearLog();

    PressCommand(cbSave);

    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find("is bewaard, maar de rechten konden niet worden overgenomen"), std::string::npos)
        << host.errors[0];
    EXPECT_EQ(host.log, (Log{"SetStatusLine(,$000000)", "AskSaveFileName", "ShowError", "ReleaseBtn(command,1)"}));
    ExpectStatus("", Black);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"oud.sdk"});
}

TEST_F(ExchangeCommandTest, CommandLineFile)
{
    // No argument: nothing at all.
    host.ClearLog();
    game.OpenCommandLineFile("");
    EXPECT_TRUE(host.log.empty());

    // A missing file: one error box, the board stays empty, the welcome text stays.
    const fs::path missing = folder / "weg.sdk";
    game.OpenCommandLineFile(missing.string());
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(missing.string()), std::string::npos) << host.errors[0];
    EXPECT_EQ(host.log, Log{"ShowError"});
    EXPECT_EQ(CountFilled(game.Board()), 0);
    ExpectStatus("welkom bij de Zifferon", Black);

    // A good file in a folder: named without its folder, and no redraw: the paint that
    // opened it goes on to draw the cells.
    fs::create_directory(folder / "map");
    const fs::path path = folder / "map" / "start.sdk";
    WritePuzzle(path, OtherBoard());
    host.ClearLog();
    game.OpenCommandLineFile(path.string());
    EXPECT_EQ(host.log, (Log{"SetTitle(Zifferon : start.sdk)", "SetStatusLine(geopend : start.sdk,$000000)"}));
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(OtherBoard()));
    EXPECT_EQ(game.GameState(), gsIdle);
    EXPECT_EQ(host.errors.size(), 1u);
}

TEST_F(ExchangeCommandTest, CopyPutsTheExactTextOnTheClipboard)
{
    TGameTestAccess::Board(game)(1, 1) = {5, ckGiven};
    TGameTestAccess::Board(game)(2, 1) = {3, ckEntered};
    const TBoard before = game.Board();
    host.clipboard = "iets anders";

    PressCommand(cbClipboard);

    std::string empty;
    for (int x = 1; x <= 9; ++x)
        empty += " x ";
    std::string expected = "SUDOKU - puzzle\r\n\r\n[5] 3 " + empty.substr(6) + "\r\n";
    for (int y = 2; y <= 9; ++y)
        expected += empty + "\r\n";
    expected += "\r\n";
    ASSERT_TRUE(host.clipboard.has_value());
    EXPECT_EQ(*host.clipboard, expected);
    EXPECT_EQ(host.clipboard->size(), 282u);
    ExpectStatus("puzzle op klembord geplaatst", Black);
    EXPECT_EQ(CellRows(game.Board()), CellRows(before));
    EXPECT_EQ(host.Count("RedrawBoard"), 0);
}

TEST_F(ExchangeCommandTest, CopiedTextPastesBackAfterErasing)
{
    TGameTestAccess::Board(game) = OtherBoard();
    PressCommand(cbClipboard);
    Tick();
    PressCommand(cbErase);
    host.ClearLog();

    PressCommand(cbClipboard);

    EXPECT_EQ(host.Count("RedrawBoard"), 1);
    ExpectStatus("puzzle geopend van klembord", Black);
    EXPECT_EQ(RowsOf(game.Board()), RowsOf(OtherBoard()));
    EXPECT_EQ(game.Board()(3, 2).kind, ckGiven);
    EXPECT_EQ(game.Board()(4, 4).kind, ckEntered) << "the text knows given or not";
    EXPECT_EQ(game.Board()(1, 1).kind, ckEntered);
}

struct PasteCase {
    const char* what;
    std::optional<std::string> clipboard;
    const char* status;
    TColor color;
    bool pasted;
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.what; }

std::string EasyPuzzleLine(char empty = '.')
{
    std::string line;
    for (std::string_view row : EasyPuzzle)
        for (char ch : row)
            line += ch == '.' ? empty : ch;
    return line;
}

// The easy puzzle with a second 7 in row 4, at column 2.
std::string TwoSevensInRowFour()
{
    std::string line = EasyPuzzleLine();
    line[3 * 9 + 1] = '7';
    return line;
}

class PasteCommand : public ExchangeCommandTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteCommand, PastesAllOrNothingOnTheEmptyBoard)
{
    const PasteCase& c = GetParam();
    host.clipboard = c.clipboard;
    TGameTestAccess::History(game).RecordMove(1, 1, 5);  // left from before the board was emptied
    host.ClearLog();

    PressCommand(cbClipboard);

    ExpectStatus(c.status, c.color);
    EXPECT_EQ(host.Count("ClipboardText"), 1);
    EXPECT_EQ(host.Count("SetClipboardText"), 0);
    EXPECT_EQ(host.Count("RedrawBoard"), c.pasted ? 1 : 0);
    if (c.pasted) {
        EXPECT_EQ(RowsOf(game.Board()), RowsOf(EasyPuzzle));
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                EXPECT_EQ(game.Board()(x, y).kind, ckEntered) << x << "," << y;
        EXPECT_EQ(game.History().Count(), 0);
    } else {
        EXPECT_EQ(CountFilled(game.Board()), 0) << "nothing of a refused text stays";
        EXPECT_EQ(game.History().Count(), 1);
    }
    EXPECT_EQ(game.GameState(), gsRestored);
    EXPECT_EQ(game.TimerJob(), tjReleaseClipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Exchange, PasteCommand,
    testing::Values(PasteCase{"NoText", std::nullopt, "klembord bevat geen tekst", Red, false},
                    PasteCase{"EmptyText", "", "klembord bevat geen tekst", Red, false},
                    PasteCase{"ZerosForEmptyCells", EasyPuzzleLine('0'), "geen sudoku puzzle gevonden", Red, false},
                    PasteCase{"TwoSevensInARow", TwoSevensInRowFour(), "foutieve cijfers", Red, false},
                    PasteCase{"OneLineWithDots", EasyPuzzleLine(), "puzzle geopend van klembord", Black, true}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.what); });

}  // namespace
