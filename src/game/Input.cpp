// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, clicks on the board and timer ticks, turned into moves of the cursor and the
// game's commands.

#include "game/Game.h"
#include "game/Keys.h"

// Esc cancels a pending timer job; any other key is left to the platform while a job is
// pending. The cursor moves with wrap-around: Right and Left run through the board in
// reading order (from (9, 9) on to (1, 1) and back), Up and Down stay in their column.
void TGame::FormKeyDown(int& key)
{
    const TCheckOnExit check(*this);
    const THighlightOnExit highlight(*this);
    if (key == KeyEscape)
        timerJob_ = tjNone;
    if (timerJob_ != tjNone)
        return;
    // The one key of a solved board: it takes the last move back, as "zet terug" does.
    if (gameState_ == gsSolved && key == KeyBack) {
        UndoMove();
        key = 0;
        return;
    }
    if (TakesInput() && cursorX_ != 0 && cursorY_ != 0) {
        int x = cursorX_, y = cursorY_;
        const auto left = [&] {
            if (--x < 1) {
                x = 9;
                if (--y < 1)
                    y = 9;
            }
        };
        switch (key) {
        case KeyRight:
            if (++x > 9) {
                x = 1;
                if (++y > 9)
                    y = 1;
            }
            break;
        case KeyLeft:
            left();
            break;
        case KeyDown:
            if (++y > 9)
                y = 1;
            break;
        case KeyUp:
            if (--y < 1)
                y = 9;
            break;
        case KeyDelete:
            if (gameState_ == gsEntering)
                EnterGivenDigit(0);
            else
                EnterSolvingDigit(0);
            x = cursorX_;  // a hint shown after the change may have moved the cursor
            y = cursorY_;
            break;
        case KeyBack:
            if (gameState_ == gsEntering) {
                left();
            } else {
                UndoMove();
                x = cursorX_;
                y = cursorY_;
            }
            break;
        default:
            break;
        }
        // The frame leaves the cell it was on before this key.
        MoveCursor(x, y);
    }
    key = 0;
}

void TGame::FormKeyPress(char& ch)
{
    const TCheckOnExit check(*this);
    const THighlightOnExit highlight(*this);
    if (timerJob_ != tjNone)
        return;
    // Every digit function below works on the cursor cell, which entering and solving
    // always place first; the check keeps the board from ever being read at cell (0, 0).
    const bool cursorPlaced = cursorX_ != 0 && cursorY_ != 0;
    if (ch == ' ') {
        int right = KeyRight;
        FormKeyDown(right);
    } else if (ch == '0' && cursorPlaced) {
        if (gameState_ == gsEntering)
            EnterGivenDigit(0);
        else if (gameState_ == gsSolving)
            EnterSolvingDigit(0);
    } else if (ch >= '1' && ch <= '9' && cursorPlaced) {
        const int d = ch - '0';
        if (gameState_ == gsEntering) {
            EnterGivenDigit(d);
            if (digitPlaced_) {
                int right = KeyRight;
                FormKeyDown(right);
            }
        } else if (gameState_ == gsSolving) {
            EnterSolvingDigit(d);
        }
    } else if ((ch == 'c' || ch == 'C') && gameState_ == gsSolving) {
        CheckFilledDigits();
    } else if ((ch == 's' || ch == 'S') && gameState_ == gsSolving) {
        StepKey();
    } else if ((ch == 'm' || ch == 'M') && cursorPlaced) {
        ToggleHighlight();
    } else if (ch == 't' || ch == 'T') {
        ShowClock();
    }
    ch = 0;
}

void TGame::PaintBox1MouseDown(int x, int y)
{
    const TCheckOnExit check(*this);
    const THighlightOnExit highlight(*this);
    if (timerJob_ != tjNone)
        return;
    if (TakesInput())
        MoveCursor(x, y);
}

void TGame::Timer1Timer()
{
    const TCheckOnExit check(*this);
    const THighlightOnExit highlight(*this);
    switch (timerJob_) {
    case tjNone:
        host_.StopTimer();
        break;
    case tjFillHints:
        FillHint(false);
        break;
    case tjUndo:
        timerJob_ = tjNone;
        RemoveLastMove();
        break;
    case tjReleaseClipboard:
        host_.StopTimer();
        host_.ReleaseBtn(bbCommandBar, cbClipboard);
        timerJob_ = tjNone;
        // Back to idle, unless "opgave/invoeren" or "zoeken" was pressed before this tick:
        // that mode stays, so its button and the board agree.
        if (gameState_ == gsRestored)
            SetGameState(gsIdle);
        break;
    }
}
