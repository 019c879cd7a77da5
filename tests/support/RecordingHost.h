#pragma once
// A host that draws nothing and remembers everything the game asked of it, so a test can
// read back the calls in order and the state they leave behind: the status line, beeps,
// title, timer, the status of every button of both arrays, what each board cell shows,
// where cursor frames stand, and how often each platform command ran.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ButtonTypes.h"
#include "core/Host.h"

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

    void SetStatusLine(const std::string& text, TColor color) override
    {
        statusText = text;
        statusColor = color;
        Log("SetStatusLine(" + text + "," + Hex(color) + ")");
    }

    void DrawDigit(int x, int y, int digit, TCellKind kind) override
    {
        Log("DrawDigit(" + Cell(x, y) + "," + std::to_string(digit) + "," + KindName(kind) + ")");
        shown[x][y] = digit == 0 ? "" : std::to_string(digit) + ":" + KindName(kind);
    }
    void BlankCell(int x, int y) override
    {
        Log("BlankCell(" + Cell(x, y) + ")");
        shown[x][y].clear();
    }
    void DrawCandidates(int x, int y, TDigitSet candidates) override
    {
        Log("DrawCandidates(" + Cell(x, y) + "," + SetText(candidates) + ")");
        shown[x][y] = SetText(candidates);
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
    void RedrawBoard() override { Log("RedrawBoard"); }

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

    void OpenPuzzleFile() override { Log("OpenPuzzleFile"); ++opened; }
    void SavePuzzleFile() override { Log("SavePuzzleFile"); ++saved; }
    void CopyPuzzleText() override { Log("CopyPuzzleText"); ++copied; }
    void PastePuzzleText() override { Log("PastePuzzleText"); ++pasted; }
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
    int opened = 0, saved = 0, copied = 0, pasted = 0, helpShown = 0;

    TBtnStatus Button(TButtonBar bar, int n) const { return buttons[bar][n]; }

protected:
    void Log(std::string entry) { log.push_back(std::move(entry)); }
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
