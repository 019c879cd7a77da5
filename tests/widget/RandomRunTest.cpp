// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded run of random keys, clicks, pointer moves, timer ticks and clipboard texts on a
// real main window, with the game's invariants checked after every single event:
//
//   - every cell holds a digit 0..9 and a kind 0..2; the game state and timer job are in range;
//   - the cursor is not placed (0, 0) or lies within 1..9 both ways;
//   - the move history names each cell at most once, never with digit 0;
//   - hints are only ever shown with the candidates;
//   - in the solved state no cell is empty.
//
// The clicks reach every control that stays inside the window: the command bar but "openen",
// "bewaren" and "help/info" (they open dialogs), the aid column, the board, the print slots,
// "wissen" and the options box; not "druk af", "printer setup" or the website link. A failure
// names the seed, the event number and the events before it. ZIFFERON_RANDOM_SEED and
// ZIFFERON_RANDOM_EVENTS replace the seed and the count.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "support/Form1Parts.h"
#include "game/MainLayout.h"
#include "exchange/PuzzleText.h"
#include "support/Boards.h"
#include "ui/BoardView.h"
#include "ui/Unit1.h"

namespace {

// The sanitizer build runs the same events, fewer of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultEventCount = 5'000;
#else
constexpr int DefaultEventCount = 20'000;
#endif
constexpr unsigned DefaultSeed = 20'240'611;

int EnvInt(const char* name, long long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? static_cast<int>(std::strtoll(value, nullptr, 10)) : static_cast<int>(fallback);
}

// What the user does next, with its weight.
enum TAction {
    aKey, aCommand, aAid, aBoard, aSlot, aErase, aOptions, aMove, aTick, aClipboard, aFreshPuzzle, aFillAll,
    aActionCount
};
constexpr int ActionWeights[aActionCount] = {30, 5, 14, 16, 3, 1, 1, 5, 18, 4, 2, 1};

// The command-bar buttons whose commands stay inside the window.
constexpr int SafeCommands[] = {cbClipboard, cbErase, cbEnter, cbRestore, cbSolve};

const int RandomKeys[] = {
    Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8,
    Qt::Key_9, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
    Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_A, Qt::Key_X, Qt::Key_Period,
    Qt::Key_M, Qt::Key_T, int(Qt::ControlModifier) | Qt::Key_Z, int(Qt::ControlModifier) | Qt::Key_Y};

class TRandomRun {
public:
    TRandomRun(unsigned seed, int cellSize) : rng_(seed), form_(cellSize)
    {
        form_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form_));
        form_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form_));
    }

    TForm1& Form() { return form_; }

    // One random event; returns what it was, for the log.
    std::string Step()
    {
        switch (Pick()) {
        case aKey: {
            const int key = RandomKeys[Below(std::size(RandomKeys))];
            QTest::keyClick(&form_, static_cast<Qt::Key>(key & ~int(Qt::KeyboardModifierMask)),
                            Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
            return "key " + QKeySequence(key).toString().toStdString();
        }
        case aCommand: {
            const int n = SafeCommands[Below(std::size(SafeCommands))];
            ClickIn(Parts(form_).WexArrayBtn1, Parts(form_).WexArrayBtn1->GetBtnRect(n));
            return "command " + std::to_string(n);
        }
        case aAid: {
            const int n = Below(AidBtnCount);
            ClickIn(Parts(form_).WexArrayBtn2, Parts(form_).WexArrayBtn2->GetBtnRect(n));
            return "aid " + std::to_string(n);
        }
        case aBoard: {
            // Anywhere on the board view, its grid lines included.
            const QPoint p(Below(Parts(form_).PaintBox1->width()), Below(Parts(form_).PaintBox1->height()));
            Click(Parts(form_).PaintBox1->mapTo(&form_, p), Below(5) == 0 ? Qt::RightButton : Qt::LeftButton);
            return "board " + std::to_string(p.x()) + "," + std::to_string(p.y());
        }
        case aSlot: {
            const int n = Below(SlotBtnCount);
            ClickIn(Parts(form_).WexArrayBtn3, Parts(form_).WexArrayBtn3->GetBtnRect(n));
            return "slot " + std::to_string(n);
        }
        case aErase:
            ClickIn(Parts(form_).erasebtn, Parts(form_).erasebtn->rect());
            return "wissen";
        case aOptions:
            ClickIn(Parts(form_).optionsbox, QRect(2, 2, 12, Parts(form_).optionsbox->height() - 4));
            return "options box";
        case aMove: {
            const QPoint p(Below(form_.width()), Below(form_.height()));
            MoveTo(p);
            return "move " + std::to_string(p.x()) + "," + std::to_string(p.y());
        }
        case aTick:
            // What the timer does when its interval is up, without waiting for it.
            if (!Parts(form_).Timer1->isActive())
                return "no tick";
            EXPECT_TRUE(QMetaObject::invokeMethod(Parts(form_).Timer1, "timeout", Qt::DirectConnection));
            return "tick";
        case aClipboard:
            QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardText()));
            return "clipboard";
        case aFreshPuzzle:
            // A few clicks in a row as a user starting anew: "bord/wissen", a puzzle on the
            // clipboard, "klembord", and "zoeken" once the button is up again. Random events
            // alone seldom get this far.
            ClickIn(Parts(form_).WexArrayBtn1, Parts(form_).WexArrayBtn1->GetBtnRect(cbErase));
            QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardText()));
            ClickIn(Parts(form_).WexArrayBtn1, Parts(form_).WexArrayBtn1->GetBtnRect(cbClipboard));
            if (Parts(form_).Timer1->isActive())
                QMetaObject::invokeMethod(Parts(form_).Timer1, "timeout", Qt::DirectConnection);
            ClickIn(Parts(form_).WexArrayBtn1, Parts(form_).WexArrayBtn1->GetBtnRect(cbSolve));
            return "fresh puzzle" + (Below(2) ? ", " + FillAll() : std::string());
        case aFillAll:
            return FillAll();
        default:
            return "?";
        }
    }

private:
    // "keuzes tonen" and "aanwijzingen" down, "alle invullen", then up to 40 ticks.
    std::string FillAll()
    {
        TWexArrayBtn* aids = Parts(form_).WexArrayBtn2;
        for (const int n : {abCandidates, abHints})
            if (aids->GetBtnStatus(n) == stFlat)
                ClickIn(aids, aids->GetBtnRect(n));
        ClickIn(aids, aids->GetBtnRect(abFillAll));
        const int ticks = 1 + Below(40);
        for (int t = 0; t < ticks && Parts(form_).Timer1->isActive(); ++t)
            QMetaObject::invokeMethod(Parts(form_).Timer1, "timeout", Qt::DirectConnection);
        return "fill all, " + std::to_string(ticks) + " ticks";
    }

    int Below(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_)); }

    TAction Pick()
    {
        int total = 0;
        for (const int w : ActionWeights)
            total += w;
        int r = Below(static_cast<std::size_t>(total));
        for (int a = 0; a < aActionCount; ++a) {
            if (r < ActionWeights[a])
                return static_cast<TAction>(a);
            r -= ActionWeights[a];
        }
        return aKey;
    }

    // A text the clipboard may hold: the easy puzzle or its solution, given or entered, with
    // a few holes, sound or with a clash, cut short, or no puzzle at all.
    std::string ClipboardText()
    {
        TBoard board = BoardFromRows(Below(3) == 0 ? EasySolution : EasyPuzzle, Below(2) ? ckGiven : ckEntered);
        // The solution with a few holes: a short way to a solved board.
        for (int holes = Below(6); holes > 0; --holes)
            board(1 + Below(9), 1 + Below(9)).digit = 0;
        switch (Below(5)) {
        case 0:
            return "geen puzzel";
        case 1:
            return "";
        case 2:
            board(2, 1) = {5, ckEntered};  // two 5s in row 1
            break;
        default:
            break;
        }
        std::string text = PuzzleTextOf(board);
        if (Below(6) == 0)
            text.resize(text.size() / 2);
        return text;
    }

    void MoveTo(QPoint p)
    {
        pos_ = p;
        QTest::mouseMove(form_.windowHandle(), p);
    }
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        MoveTo(p);
        QTest::mousePress(form_.windowHandle(), button, {}, p);
        QTest::mouseRelease(form_.windowHandle(), button, {}, p);
    }
    // A left click at a random point of rectangle r of widget w.
    void ClickIn(QWidget* w, const QRect& r)
    {
        const QPoint p(r.left() + Below(r.width()), r.top() + Below(r.height()));
        Click(w->mapTo(&form_, p));
    }

    std::mt19937 rng_;
    TForm1 form_;
    QPoint pos_;
};

// Every invariant of the game; empty when all hold, else what broke.
std::string BrokenInvariant(const TGame& game)
{
    std::ostringstream broken;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            const TCell cell = game.Board()(x, y);
            if (cell.digit > 9 || cell.kind > 2)
                broken << "cell (" << x << ", " << y << ") holds digit " << int(cell.digit) << " kind "
                       << int(cell.kind) << "; ";
        }
    if (game.GameState() > gsSolved)
        broken << "game state " << int(game.GameState()) << "; ";
    if (game.TimerJob() > tjReleaseClipboard)
        broken << "timer job " << int(game.TimerJob()) << "; ";
    const bool unplaced = game.CursorX() == 0 && game.CursorY() == 0;
    const bool onBoard = game.CursorX() >= 1 && game.CursorX() <= 9 && game.CursorY() >= 1 && game.CursorY() <= 9;
    if (!unplaced && !onBoard)
        broken << "cursor at (" << game.CursorX() << ", " << game.CursorY() << "); ";
    const int count = game.History().Count();
    if (count < 0 || count > 81)
        broken << "history of " << count << " moves; ";
    bool seen[10][10] = {};
    for (int k = 1; k <= count && k <= 81; ++k) {
        const TMove& move = game.History().Entry(k);
        if (move.x < 1 || move.x > 9 || move.y < 1 || move.y > 9) {
            broken << "history entry " << k << " names (" << int(move.x) << ", " << int(move.y) << "); ";
            continue;
        }
        if (move.digit == 0 || move.digit > 9)
            broken << "history entry " << k << " holds digit " << int(move.digit) << "; ";
        if (seen[move.x][move.y])
            broken << "history names (" << int(move.x) << ", " << int(move.y) << ") twice; ";
        seen[move.x][move.y] = true;
    }
    if (game.HintsShown() && !game.CandidatesShown())
        broken << "hints shown without the candidates; ";
    if (game.GameState() == gsSolved && CountFilled(game.Board()) < 81)
        broken << "solved with " << 81 - CountFilled(game.Board()) << " empty cells; ";
    return broken.str();
}

TEST(RandomRun, KeysClicksAndTicksOnTheWholeWindowKeepTheGameSound)
{
    const unsigned seed = static_cast<unsigned>(EnvInt("ZIFFERON_RANDOM_SEED", DefaultSeed));
    const int events = EnvInt("ZIFFERON_RANDOM_EVENTS", DefaultEventCount);
    TRandomRun run(seed, 40);
    TGame& game = run.Form().Game();

    std::deque<std::string> recent;  // the last events, for the failure message
    int states[5] = {}, candidates = 0, hints = 0, maxFilled = 0, maxHistory = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= events; ++i) {
        recent.push_back(run.Step());
        if (recent.size() > 25)
            recent.pop_front();
        const std::string broken = BrokenInvariant(game);
        if (!broken.empty()) {
            std::string log;
            for (const std::string& e : recent)
                log += "\n  " + e;
            FAIL() << "seed " << seed << ", event " << i << ": " << broken << "\nlast events:" << log;
        }
        ++states[game.GameState()];
        candidates += game.CandidatesShown();
        hints += game.HintsShown();
        maxFilled = std::max(maxFilled, CountFilled(game.Board()));
        maxHistory = std::max(maxHistory, game.History().Count());
    }
    std::cout << "[ random run ] seed " << seed << ": " << events << " events in " << clock.elapsed()
              << " ms; after events in state idle " << states[gsIdle] << ", restored " << states[gsRestored]
              << ", entering " << states[gsEntering] << ", solving " << states[gsSolving] << ", solved "
              << states[gsSolved] << "; with candidates " << candidates << ", with hints " << hints
              << "; at most " << maxFilled << " digits, " << maxHistory << " moves\n";
    // A run that stayed in a corner of the game would prove little.
    if (events >= 1000) {
        EXPECT_GT(states[gsEntering], 0);
        EXPECT_GT(states[gsSolving], 0);
        EXPECT_GT(hints, 0);
        EXPECT_GE(maxFilled, 70) << "no puzzle was ever pasted";
        EXPECT_GE(maxHistory, 20);
        EXPECT_GT(states[gsSolved], 0);
    }
}

}  // namespace
