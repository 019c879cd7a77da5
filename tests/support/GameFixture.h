// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game on a recording host, with the button arrays acting as the main window sets them
// up: pressing a button changes its status, releases the down buttons of its radio group
// and sends the change events a real press and release send.

#include <string>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/Keys.h"
#include "support/Boards.h"
#include "support/GameTestAccess.h"
#include "support/RecordingHost.h"

inline constexpr TColor Black = 0x000000, Red = 0x0000FF, Green = 0x00D000, Blue = 0xFF0000,
                        Grey = 0xB0B0B0;

class GameFixture : public testing::Test {
protected:
    RecordingHost host;
    TGame game{host};

    void SetUp() override { game.Start(); }

    // Mouse button down, then up, on button n of a bar.
    void Press(TButtonBar bar, int n)
    {
        ButtonDown(bar, n);
        ButtonUp();
    }
    void PressCommand(int n) { Press(bbCommandBar, n); }
    void PressAid(int n) { Press(bbAidColumn, n); }

    // Mouse button down on button n; a hidden button cannot be pressed.
    void ButtonDown(TButtonBar bar, int n)
    {
        pressedBar_ = bar;
        pressed_ = -1;
        const TBtnStatus s = host.buttons[bar][n];
        ASSERT_NE(s, stHidden) << "button " << n << " is hidden";
        if (s == stFlat) {
            host.buttons[bar][n] = stDown;
            for (int i = 0; i < 8; ++i)
                if (i != n && Group(bar, i) == Group(bar, n) && host.buttons[bar][i] == stDown)
                    host.buttons[bar][i] = stFlat;
            Change(bar, n, stDown);
        }
        const TBtnMode mode = Mode(bar, n);
        if (mode == bmPush || (mode == bmToggle && s == stDown))
            pressed_ = n;
    }
    void ButtonUp()
    {
        if (pressed_ < 0)
            return;
        host.buttons[pressedBar_][pressed_] = stFlat;
        Change(pressedBar_, pressed_, stFlat);
        pressed_ = -1;
    }

    // Key-down by virtual key code; true when the game consumed it.
    bool Key(int key)
    {
        game.FormKeyDown(key);
        return key == 0;
    }
    // Key-press of each character in turn.
    void Type(const std::string& chars)
    {
        for (char ch : chars)
            game.FormKeyPress(ch);
    }
    void Tick() { game.Timer1Timer(); }
    // A mouse button down on cell (x, y).
    void Click(int x, int y) { game.PaintBox1MouseDown(x, y); }

    // Enters the rows as a puzzle statement: a digit per cell, "." skips the cell with Space.
    void EnterPuzzle(const std::array<std::string_view, 9>& rows)
    {
        PressCommand(cbEnter);
        for (std::string_view row : rows)
            for (char ch : row)
                Type(std::string(1, ch == '.' ? ' ' : ch));
    }

    void ExpectStatus(const std::string& text, TColor color)
    {
        EXPECT_EQ(host.statusText, text);
        EXPECT_EQ(host.statusColor, color);
    }
    void ExpectCursor(int x, int y)
    {
        EXPECT_EQ(game.CursorX(), x);
        EXPECT_EQ(game.CursorY(), y);
        EXPECT_EQ(host.frames, (std::set<std::pair<int, int>>{{x, y}})) << "cursor frames drawn";
    }
    void ExpectAidButtons(std::initializer_list<TBtnStatus> expected)
    {
        int n = 0;
        for (TBtnStatus s : expected) {
            EXPECT_EQ(host.buttons[bbAidColumn][n], s) << "aid button " << n;
            ++n;
        }
    }
    int Digit(int x, int y) const { return game.Board().Digit(x, y); }

private:
    // The modes and radio groups of the main window's arrays.
    static TBtnMode Mode(TButtonBar bar, int n)
    {
        if (bar == bbCommandBar)
            return n == cbErase || n == cbRestore ? bmPush : bmLatch;
        return n == abCandidates || n == abHints ? bmToggle : bmPush;
    }
    static int Group(TButtonBar bar, int n)
    {
        if (bar == bbCommandBar)
            return 0;
        return n == abCandidates ? 1 : n == abHints ? 2 : 0;
    }
    void Change(TButtonBar bar, int n, TBtnStatus s)
    {
        if (bar == bbCommandBar)
            game.WexArrayBtn1BtnChange(n, s);
        else
            game.WexArrayBtn2BtnChange(n, s);
    }

    TButtonBar pressedBar_ = bbCommandBar;
    int pressed_ = -1;
};

// Solving the easy puzzle, with a helper that types a digit the rule accepts.
class EasySolvingFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        TGameTestAccess::Board(game) = BoardFromRows(EasyPuzzle);
        PressCommand(cbSolve);
    }
    void TypeAt(int x, int y, char ch)
    {
        game.MoveCursor(x, y);
        Type(std::string(1, ch));
        ASSERT_TRUE(game.DigitPlaced());
    }
};
