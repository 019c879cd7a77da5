// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of playing beside the board's own: "m" marks a digit, "t" shows the time.

#include <chrono>

#include "game/Game.h"

void TGame::ToggleHighlight()
{
    highlightOn_ = !highlightOn_;
}

// Every inside is drawn again before the marks go on: the marks of the previous digit go, and
// a drawing of one cell since then may have taken some of them away. The marks of a pending
// step go on last, so that they stay readable where both meet.
void TGame::RefreshHighlight(bool justPainted)
{
    const int wanted = highlightOn_ && cursorX_ != 0 ? board_.Digit(cursorX_, cursorY_) : 0;
    if (wanted == 0 && (markedDigit_ == 0 || justPainted)) {
        markedDigit_ = 0;
        return;
    }
    if (!justPainted)
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                if (board_.Digit(x, y) != 0)
                    host_.DrawDigit(x, y, board_.Digit(x, y), board_(x, y).kind);
                else if (candidatesShown_)
                    host_.DrawCandidates(x, y, sets_.Candidates[x][y]);
                else
                    host_.BlankCell(x, y);
            }
    markedDigit_ = wanted;
    if (wanted != 0)
        for (int y = 1; y <= 9; ++y)
            for (int x = 1; x <= 9; ++x) {
                if (board_.Digit(x, y) == wanted)
                    host_.MarkCell(x, y, mkHighlight);
                else if (board_.Digit(x, y) == 0 && candidatesShown_ &&
                         (sets_.Candidates[x][y] & DigitBit(wanted)))
                    host_.MarkCandidate(x, y, wanted, mkHighlight);
            }
    if (stepPending_)
        MarkStep(pendingStep_, pendingGrid_);
}

void TGame::ShowClock()
{
    status_.ShowStatus(scInfo, "tijd: " + DurationText(clock_.ElapsedMs(now_())));
}

void TGame::SetWindowInUse(bool inUse)
{
    clock_.SetInUse(inUse, now_());
}

std::int64_t TGame::SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string TGame::SolvedExplanation() const
{
    return "oplossing gevonden in " + DurationText(clock_.ElapsedMs(now_()));
}
