// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing help lines: the title line of a page becomes the window's subtitle, every body row
// is laid out by a small backslash markup, one character at a time at the pen position.
//
//   \B small, 7 px lower    \P small, 5 px higher   \S small     \L large
//   \F bold (to \N or the end of the row)           \M grey key background
//   \N normal again         \T tab to the next multiple of 150
//   \[ frame mark: "\[word\[" puts a frame around word
//   \I<digits> the row links to that page; the digits are drawn as text
// Command letters ignore case; a backslash followed by anything else draws nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "help/HelpCanvas.h"
#include "help/HelpPages.h"

enum TFrameMarkMode : std::uint8_t { fmReset = 0, fmOpen = 1, fmExtend = 2 };

// What rendering reads and writes of the help window: owned by the window.
struct THelpRenderState {
    THelpFontHeights Heights;
    // Link target of body rows 1..24 of the page on show (slot 0 unused); 0 = no link.
    std::array<std::uint8_t, HelpLinesPerPage> HelpLinks{};
    int HelpLineIndex = 0;  // 0..24: the line being rendered within its page
    std::string SubTitle;   // Latin-1: the title line of the page last rendered
};

// The drawing state of one body row, fresh for every row.
struct THelpRowState {
    std::uint16_t X = 10;     // pen position
    std::uint16_t Y = 0;      // top of the row
    int BaselineShift = 0;    // 0, +7 (\B) or -5 (\P)
    bool Escape = false;      // a backslash was read
    bool FrameOn = false;
    std::uint16_t FrameStartX = 0;  // where the current piece of frame line starts
};

// Pen black (lines set their own), brush transparent, font arial, black, normal height.
void SetNormalHelpStyle(THelpCanvas& canvas, const THelpFontHeights& heights);

// The frame marks of \[ with pen $606060, width 2, from the row's top row.Y (without the
// baseline shift): fmReset switches the frame off; fmOpen closes the running frame up to
// the pen, draws a bar there and moves the pen 5 px on; fmExtend (frame on) draws the top
// and bottom lines up to the pen and starts the next piece there.
void DrawFrameMark(THelpCanvas& canvas, THelpRowState& row, TFrameMarkMode mode);

// Reads the decimal digits after position p (the letter I) of the shown line, modulo 256,
// into HelpLinks[HelpLineIndex]; no digit gives 0. /* 1 <= HelpLineIndex <= 24 */
void ReadLinkTarget(THelpRenderState& state, std::string_view shown, std::size_t p);

// Renders the stored line as line HelpLineIndex of the page: index 0 becomes SubTitle as it
// stands, 1..24 a body row with its top at HelpLineIndex x NormalHeight.
void RenderHelpLine(THelpRenderState& state, THelpCanvas& canvas, std::string_view stored);

// Clears HelpLinks and renders the lines of page `page` (from 1) that exist; a page beyond
// the lines draws nothing and leaves SubTitle as it was. Leaves HelpLineIndex after the last.
template <typename Line>
void RenderHelpPage(THelpRenderState& state, THelpCanvas& canvas, std::span<const Line> lines, int page)
{
    state.HelpLinks.fill(0);
    const std::size_t first = FirstLineOfPage(page);
    state.HelpLineIndex = 0;
    while (first + state.HelpLineIndex < lines.size() && state.HelpLineIndex < HelpLinesPerPage) {
        RenderHelpLine(state, canvas, std::string_view(lines[first + state.HelpLineIndex]));
        ++state.HelpLineIndex;
    }
}
