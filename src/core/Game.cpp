// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Game.h"

#include "aids/Reduction.h"
#include "exchange/PuzzleText.h"

#include <optional>
#include <string>

void TGame::Start()
{
    host_.SetTimerInterval(TimerStartInterval);
    GameState = gsIdle;
    for (int n = abCandidates; n <= abUndo; ++n)
        host_.HideBtn(bbAidColumn, n);
    Status.ShowStatus(scInfo, "welkom bij de Zifferon");
}

// Every event of the command bar first empties the status line and switches the aids off;
// only a button going down carries out its command.
void TGame::WexArrayBtn1BtnChange(int button, TBtnStatus status)
{
    Status.ShowStatus(scInfo, "");
    if (GameState == gsSolving || GameState == gsSolved)
        LeaveAids();
    if (status != stDown)
        return;
    switch (button) {
    case cbOpen:
        OpenPuzzleFile();
        break;
    case cbSave:
        SavePuzzleFile();
        break;
    case cbClipboard:
        ClipboardCommand();
        break;
    case cbErase:
        EraseBoard();
        GameState = gsIdle;
        break;
    case cbEnter:
        StartEntering();
        break;
    case cbRestore:
        RestorePuzzle();
        GameState = gsRestored;
        break;
    case cbSolve:
        StartSolving();
        break;
    case cbHelp:
        host_.ShowHelpWindow();
        host_.ReleaseBtn(bbCommandBar, cbHelp);
        break;
    default:
        break;
    }
}

void TGame::WexArrayBtn2BtnChange(int button, TBtnStatus status)
{
    const bool down = status == stDown;
    switch (button) {
    case abCandidates:
        if (down) {
            host_.ShowBtn(bbAidColumn, abHints);
            host_.ShowBtn(bbAidColumn, abReduce);
            CandidatesShown = true;
            HintsShown = false;
            ComputeCandidates(Board, Sets);
            DrawAllCandidates();
        } else {
            for (int n = abHints; n <= abReduce; ++n)
                host_.HideBtn(bbAidColumn, n);
            CandidatesShown = false;
            HintsShown = false;
            HideAllCandidates();
        }
        break;
    case abHints:
        if (down) {
            host_.ShowBtn(bbAidColumn, abFillOne);
            host_.ShowBtn(bbAidColumn, abFillAll);
            HintsShown = true;
            UpdateHints();
        } else {
            host_.HideBtn(bbAidColumn, abFillOne);
            host_.HideBtn(bbAidColumn, abFillAll);
            HintsShown = false;
            Status.ClearStatusText();
        }
        break;
    case abFillOne:
        if (down) {
            TimerJob = tjFillHints;
            FillHint(true);
        }
        break;
    case abFillAll:
        if (down) {
            host_.SetTimerInterval(TimerFillInterval);
            TimerJob = tjFillHints;
            FillHint(false);
        }
        break;
    case abReduce:
        if (down)
            ReduceCandidates();
        break;
    case abUndo:
        if (down)
            UndoMove();
        break;
    default:
        break;
    }
}

void TGame::EnterGivenDigit(int d)
{
    const int x = CursorX, y = CursorY;
    DigitPlaced = false;
    TCell& cell = Board(x, y);
    if (d != 0) {
        if (CheckDigit(Board, x, y, d) != 0) {
            host_.Beep();
            return;
        }
        cell.kind = ckGiven;
    }
    DigitPlaced = true;
    cell.digit = static_cast<std::uint8_t>(d);
    host_.DrawDigit(x, y, d, ckGiven);
}

void TGame::EnterSolvingDigit(int d)
{
    const int x = CursorX, y = CursorY;
    DigitPlaced = false;
    TCell& cell = Board(x, y);
    if (cell.digit != 0 && (cell.kind == ckGiven || cell.kind == ckHinted)) {
        host_.Beep();
        return;
    }
    if (d == 0 && cell.digit == 0) {
        host_.Beep();
        return;
    }
    const int house = CheckDigit(Board, x, y, d);
    if (house != 0) {
        std::string text = std::to_string(d) + " komt al voor in ";
        if (house == 1)
            text += "rij " + std::to_string(y);
        else if (house == 2)
            text += "kolom " + std::to_string(x);
        else  // two blanks, "in  groep": deliberate, the message has always read so; keep it
            text += " groep " + std::to_string(GroupOf(x, y));
        Status.ShowStatus(scError, text);
        host_.Beep();
        return;
    }
    Status.ClearStatusText();
    const TCellKind kind = TimerJob == tjFillHints ? ckHinted : ckEntered;
    cell = {static_cast<std::uint8_t>(d), kind};
    host_.DrawDigit(x, y, d, kind);
    DigitPlaced = true;
    History.RecordMove(x, y, d);
    if (CountFilled(Board) == 81) {
        Status.ShowStatus(scSolved, "oplossing gevonden");
        GameState = gsSolved;
    } else {
        RefreshAids();
    }
}

void TGame::FillHint(bool single)
{
    host_.StopTimer();
    if (GameState != gsSolving) {
        TimerJob = tjNone;
        return;
    }
    if (!HintNamesCell(Hint.kind)) {
        TimerJob = tjNone;
        return;
    }
    MoveCursor(Hint.col, Hint.row);
    EnterSolvingDigit(Hint.digit);
    if (GameState == gsSolved || !DigitPlaced) {
        TimerJob = tjNone;
        return;
    }
    UpdateHints();
    if (single)
        TimerJob = tjNone;
    else
        host_.StartTimer();
}

void TGame::UpdateHints()
{
    ComputeCandidates(Board, Sets);
    DrawAllCandidates();
    FindHint(Board, Sets, Hint);
    ShowHint();
}

void TGame::RefreshAids()
{
    if (!CandidatesShown)
        return;
    ComputeCandidates(Board, Sets);
    DrawAllCandidates();
    if (HintsShown) {
        FindHint(Board, Sets, Hint);
        ShowHint();
    }
}

void TGame::ReduceCandidates()
{
    // The main window shows a status text at once, so this one stays in sight while the
    // sets are narrowed.
    Status.ShowStatus(scInfo, "even geduld a.u.b");
    ReduceHouses(Sets);
    ReduceInteractions(Sets);
    ShowReducedCandidates();
}

void TGame::ShowReducedCandidates()
{
    Status.ShowStatus(scInfo, "");
    DrawAllCandidates();
    if (HintsShown) {
        FindHint(Board, Sets, Hint);
        ShowHint();
    }
}

void TGame::LeaveAids()
{
    if (CandidatesShown)
        HideAllCandidates();
    HintsShown = false;
    CandidatesShown = false;
    for (int n = abCandidates; n <= abUndo; ++n)
        host_.HideBtn(bbAidColumn, n);
}

void TGame::EraseBoard()
{
    for (auto& column : Board.cells)
        for (TCell& cell : column)
            cell.digit = 0;
    host_.RedrawBoard();
    host_.SetTitle("Zifferon : ");
    Status.ShowStatus(scInfo, "spel gewist");
    History.ClearHistory();
}

void TGame::RestorePuzzle()
{
    for (auto& column : Board.cells)
        for (TCell& cell : column)
            if (cell.kind != ckGiven)
                cell.digit = 0;
    host_.RedrawBoard();
    Status.ShowStatus(scInfo, "originele opgave hersteld");
}

void TGame::StartEntering()
{
    GameState = gsEntering;
    MoveCursor(1, 1);
}

void TGame::StartSolving()
{
    GameState = gsSolving;
    host_.ShowBtn(bbAidColumn, abCandidates);
    host_.ShowBtn(bbAidColumn, abUndo);
    History.ClearHistory();
    MoveCursor(1, 1);
    CheckPuzzleStatement();
}

void TGame::ClipboardCommand()
{
    GameState = gsRestored;
    if (CountFilled(Board) != 0)
        CopyPuzzleText();
    else
        PastePuzzleText();
    host_.StopTimer();
    host_.StartTimer();
    TimerJob = tjReleaseClipboard;
}

void TGame::OpenPuzzleFile()
{
    const std::optional<std::string> path = host_.AskOpenFileName();
    const bool failed = path && !TakeOverPuzzleFile(*path);
    if (!failed)
        host_.RedrawBoard();
    // Also after a failure, so that the next press opens again.
    host_.ReleaseBtn(bbCommandBar, cbOpen);
}

void TGame::SavePuzzleFile()
{
    const std::optional<std::string> path = host_.AskSaveFileName();
    if (path) {
        // The board as it is when the name is confirmed: a pending undo may have ticked away
        // a move while the dialog was open.
        const TPuzzleFileWrite written = WritePuzzleFile(*path, RecordFromBoard(Board), PuzzleFileCalls);
        if (written.Ok())
            Status.ShowStatus(scInfo, SavedStatusText(FileNameOf(*path)));
        else
            host_.ShowError(written.error);
    }
    host_.ReleaseBtn(bbCommandBar, cbSave);
}

void TGame::OpenCommandLineFile(const std::string& firstArgument)
{
    if (!firstArgument.empty())
        TakeOverPuzzleFile(firstArgument);
}

bool TGame::TakeOverPuzzleFile(const std::string& path)
{
    const TPuzzleFileRead read = ReadPuzzleFile(path);
    if (!read.Ok()) {
        host_.ShowError(read.error);
        return false;
    }
    const std::string name = FileNameOf(path);
    host_.SetTitle(PuzzleWindowTitle(name));
    Status.ShowStatus(scInfo, OpenedStatusText(name));
    RecordIntoBoard(read.record, Board);
    // The moves of the previous puzzle name cells of this one: undo must not touch them.
    History.ClearHistory();
    // Only a full board is solved; a puzzle opened over a solved one is solved on from here.
    if (GameState == gsSolved && CountFilled(Board) < 81)
        GameState = gsSolving;
    return true;
}

void TGame::CopyPuzzleText()
{
    host_.SetClipboardText(PuzzleTextOf(Board));
    Status.ShowStatus(CopiedStatus.cls, CopiedStatus.text);
}

void TGame::PastePuzzleText()
{
    const std::optional<std::string> text = host_.ClipboardText();
    const std::string_view pasted = text ? std::string_view(*text) : std::string_view();
    const TPasteOutcome outcome =
        PasteLeniently ? PasteLenientPuzzleTextInto(pasted, Board) : PastePuzzleTextInto(pasted, Board);
    const TStatusMessage message = PasteStatus(outcome);
    Status.ShowStatus(message.cls, message.text);
    if (outcome == poPasted) {
        History.ClearHistory();
        host_.RedrawBoard();
    }
}

void TGame::EmptyCell(int x, int y)
{
    Board(x, y).digit = 0;
    host_.BlankCell(x, y);
}

void TGame::UndoMove()
{
    if (History.Count() == 0)
        return;
    while (History.Count() > 0) {
        const TMove& last = History.Last();
        if (Board(last.x, last.y).kind != ckHinted)
            break;
        EmptyCell(last.x, last.y);
        History.DropLast();
        ReopenSolved();
    }
    if (History.Count() > 0) {
        const TMove& last = History.Last();
        MoveCursor(last.x, last.y);
        TimerJob = tjUndo;
        host_.StopTimer();
        host_.StartTimer();
    } else {
        RefreshAids();
    }
}

void TGame::RemoveLastMove()
{
    if (History.Count() == 0)
        return;
    const TMove last = History.Last();
    EmptyCell(last.x, last.y);
    History.DropLast();
    ReopenSolved();
    RefreshAids();
}

void TGame::ReopenSolved()
{
    if (GameState != gsSolved)
        return;
    GameState = gsSolving;
    Status.ShowStatus(scInfo, "");
}

void TGame::ShowHint()
{
    Status.ShowStatus(HintClass(Hint.kind), HintText(Hint));
    if (HintNamesCell(Hint.kind))
        MoveCursor(Hint.col, Hint.row);
}

void TGame::MoveCursor(int x, int y)
{
    if (CursorX != 0)
        host_.RestoreCellRing(CursorX, CursorY);
    CursorX = x;
    CursorY = y;
    host_.DrawCursorFrame(x, y);
}

void TGame::DrawAllCandidates()
{
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (Board.Digit(x, y) == 0)
                host_.DrawCandidates(x, y, Sets.Candidates[x][y]);
}

void TGame::HideAllCandidates()
{
    HintsShown = false;
    Hint.kind = hkNone;
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (Board.Digit(x, y) == 0)
                host_.BlankCell(x, y);
}

void TGame::RepaintBoard()
{
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if (Board.Digit(x, y) != 0)
                host_.DrawDigit(x, y, Board.Digit(x, y), Board(x, y).kind);
    if (CandidatesShown)
        DrawAllCandidates();
    if (CursorX != 0)
        MoveCursor(CursorX, CursorY);
}
