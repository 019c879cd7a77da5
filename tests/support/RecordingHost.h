// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host that draws nothing and remembers everything the game asked of it, so a test can
// read back the calls in order and the state they leave behind: the status line, beeps,
// title, timer, the status of every button of both arrays, what each board cell shows,
// where cursor frames stand, the error boxes and the clipboard. The file dialogs answer
// from queues that the test fills.

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/ButtonTypes.h"
#include "game/Host.h"

inline std::string KindName(TCellKind kind)
{
    switch (kind) {
    case ckGiven: return "ckGiven";
    case ckHinted: return "ckHinted";
    case ckEntered: return "ckEntered";
    }
    return "ck?";
}

// "{1,2,4}"
inline std::string SetText(TDigitSet s)
{
    std::string text = "{";
    for (int d = 1; d <= 9; ++d)
        if (s & DigitBit(d)) {
            if (text.size() > 1)
                text += ',';
            text += char('0' + d);
        }
    return text + "}";
}

class RecordingHost : public THost {
public:
    RecordingHost()
    {
        // Both arrays as the main window sets them up: every button up.
        for (int n = 0; n < 8; ++n)
            buttons[bbCommandBar][n] = stFlat;
        for (int n = 0; n < 6; ++n)
            buttons[bbAidColumn][n] = stFlat;
    }

    void SetStatusLine(const std::string& text, TColor color, const std::string& explained) override
    {
        statusText = text;
        statusColor = color;
        explanation = explained;
        Log("SetStatusLine(" + text + "," + Hex(color) + ")");
    }

    void DrawDigit(int x, int y, int digit, TCellKind kind) override
    {
        Log("DrawDigit(" + Cell(x, y) + "," + std::to_string(digit) + "," + KindName(kind) + ")");
        shown[x][y] = digit == 0 ? "" : std::to_string(digit) + ":" + KindName(kind);
        ClearMarks(x, y);
    }
    void BlankCell(int x, int y) override
    {
        Log("BlankCell(" + Cell(x, y) + ")");
        shown[x][y].clear();
        ClearMarks(x, y);
    }
    void DrawCandidates(int x, int y, TDigitSet candidates) override
    {
        Log("DrawCandidates(" + Cell(x, y) + "," + SetText(candidates) + ")");
        shown[x][y] = SetText(candidates);
        ClearMarks(x, y);
    }
    void DrawCursorFrame(int x, int y) override
    {
        Log("DrawCursorFrame(" + Cell(x, y) + ")");
        frames.insert({x, y});
    }
    void RestoreCellRing(int x, int y) override
    {
        Log("RestoreCellRing(" + Cell(x, y) + ")");
        frames.erase({x, y});
    }
    void RedrawBoard() override
    {
        Log("RedrawBoard");
        cellMarks.clear();
        candidateMarks.clear();
        links.clear();
        rings.clear();
    }
    void MarkCell(int x, int y, TMark mark) override
    {
        Log("MarkCell(" + Cell(x, y) + "," + std::to_string(mark) + ")");
        cellMarks[{x, y}] = mark;
    }
    void MarkCandidate(int x, int y, int digit, TMark mark) override
    {
        Log("MarkCandidate(" + Cell(x, y) + "," + std::to_string(digit) + "," + std::to_string(mark) + ")");
        candidateMarks[{x, y, digit}] = mark;
    }
    void DrawLink(int x1, int y1, int d1, int x2, int y2, int d2, bool strong) override
    {
        Log("DrawLink(" + Cell(x1, y1) + "," + std::to_string(d1) + "," + Cell(x2, y2) + "," + std::to_string(d2) +
            "," + (strong ? "strong" : "weak") + ")");
        links.push_back({x1, y1, d1, x2, y2, d2, strong});
    }
    void RingCandidate(int x, int y, int digit) override
    {
        Log("RingCandidate(" + Cell(x, y) + "," + std::to_string(digit) + ")");
        rings.push_back({x, y, digit});
    }

    void ShowBtn(TButtonBar bar, int n) override
    {
        Log("ShowBtn(" + Btn(bar, n) + ")");
        if (buttons[bar][n] == stHidden)
            buttons[bar][n] = stFlat;
    }
    void HideBtn(TButtonBar bar, int n) override
    {
        Log("HideBtn(" + Btn(bar, n) + ")");
        buttons[bar][n] = stHidden;
    }
    void ReleaseBtn(TButtonBar bar, int n) override
    {
        Log("ReleaseBtn(" + Btn(bar, n) + ")");
        if (buttons[bar][n] == stDown)
            buttons[bar][n] = stFlat;
    }
    void PressBtn(TButtonBar bar, int n) override
    {
        Log("PressBtn(" + Btn(bar, n) + ")");
        if (buttons[bar][n] == stFlat)
            buttons[bar][n] = stDown;
    }

    void StartTimer() override
    {
        Log("StartTimer");
        timerRunning = true;
    }
    void StopTimer() override
    {
        Log("StopTimer");
        timerRunning = false;
    }
    void SetTimerInterval(int ms) override
    {
        Log("SetTimerInterval(" + std::to_string(ms) + ")");
        timerInterval = ms;
    }

    void Beep() override
    {
        Log("Beep");
        ++beeps;
    }
    void SetTitle(const std::string& t) override
    {
        Log("SetTitle(" + t + ")");
        title = t;
    }

    // The dialogs take their answers from the queues, first in first out; an unexpected
    // dialog fails the test and counts as cancelled.
    std::optional<std::string> AskOpenFileName() override
    {
        Log("AskOpenFileName");
        DialogOpen();
        return NextAnswer(openAnswers, "open");
    }
    std::optional<std::string> AskSaveFileName() override
    {
        Log("AskSaveFileName");
        DialogOpen();
        return NextAnswer(saveAnswers, "save");
    }
    void ShowError(const std::string& message) override
    {
        Log("ShowError");
        errors.push_back(message);
    }
    std::optional<std::string> ClipboardText() override
    {
        Log("ClipboardText");
        return clipboard;
    }
    void SetClipboardText(const std::string& text) override
    {
        Log("SetClipboardText");
        clipboard = text;
    }
    void ShowHelpWindow() override { Log("ShowHelpWindow"); ++helpShown; }

    // Calls in order, e.g. "DrawDigit(3,4,5,ckEntered)", "ShowBtn(aid,1)", "Beep".
    std::vector<std::string> log;
    void ClearLog() { log.clear(); }
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    std::string statusText;
    TColor statusColor = 0;
    int beeps = 0;
    std::string title;
    bool timerRunning = false;
    int timerInterval = 0;
    // [bar][n]: stHidden, stFlat or stDown, as the calls above (and a test that presses a
    // button) leave them.
    TBtnStatus buttons[2][8]{};
    // [x][y], 1-based: "" for a blank inside, "5:ckGiven" for a digit, "{1,2}" for candidates.
    std::string shown[10][10];
    // Cells whose ring shows a cursor frame.
    std::set<std::pair<int, int>> frames;
    int helpShown = 0;
    // The board marks standing now: whole cells by (x, y), candidates by (x, y, digit).
    std::map<std::pair<int, int>, TMark> cellMarks;
    std::map<std::tuple<int, int, int>, TMark> candidateMarks;
    // The explanation of the status text shown now.
    std::string explanation;
    // The links and rings standing now (DrawLink, RingCandidate); any drawing of a cell's
    // inside or of the board takes them all away.
    struct TLink {
        int x1, y1, d1, x2, y2, d2;
        bool strong;
    };
    std::vector<TLink> links;
    std::vector<std::tuple<int, int, int>> rings;
    int MarkCount(TMark mark) const
    {
        int n = 0;
        for (const auto& entry : candidateMarks)
            n += entry.second == mark;
        return n;
    }
    // Answers of the next dialogs: a path, or nullopt for a cancelled dialog.
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    // Runs while a file dialog is open, as the timer's ticks do under a modal dialog.
    std::function<void()> whileDialogOpen;
    // Messages of the error boxes, in order.
    std::vector<std::string> errors;
    // The clipboard's text; nullopt when it holds no text (say, a picture).
    std::optional<std::string> clipboard;

    TBtnStatus Button(TButtonBar bar, int n) const { return buttons[bar][n]; }

protected:
    void Log(std::string entry) { log.push_back(std::move(entry)); }
    void ClearMarks(int x, int y)
    {
        links.clear();
        rings.clear();
        cellMarks.erase({x, y});
        for (int d = 1; d <= 9; ++d)
            candidateMarks.erase({x, y, d});
    }
    void DialogOpen()
    {
        if (whileDialogOpen)
            whileDialogOpen();
    }
    static std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers,
                                                 const char* dialog)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << dialog << " dialog";
            return std::nullopt;
        }
        std::optional<std::string> answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
    static std::string Hex(TColor c)
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "$%06X", static_cast<unsigned>(c));
        return buf;
    }
    static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    static std::string Btn(TButtonBar bar, int n)
    {
        return std::string(bar == bbCommandBar ? "command," : "aid,") + std::to_string(n);
    }
};
