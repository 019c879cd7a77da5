// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpRender.h"

#include "help/HelpScramble.h"

namespace {

constexpr int FrameTop = -5;     // frame lines lie 5 px above the row top ...
constexpr int FrameBottom = 25;  // ... and 25 px below it, whatever the font size
constexpr int FrameBarGap = 5;   // the pen moves this far past an opening bar
constexpr int FramePenWidth = 2;
constexpr int TabWidth = 150;
constexpr std::uint16_t RowStartX = 10;

void DrawFrameEdges(THelpCanvas& canvas, const THelpRowState& row)
{
    canvas.Line(row.FrameStartX, row.Y + FrameTop, row.X, row.Y + FrameTop, HelpFrameColor, FramePenWidth);
    canvas.Line(row.FrameStartX, row.Y + FrameBottom, row.X, row.Y + FrameBottom, HelpFrameColor, FramePenWidth);
}

}  // namespace

void SetNormalHelpStyle(THelpCanvas& canvas, const THelpFontHeights& heights)
{
    canvas.SetTextBackground(false, HelpPageColor);
    canvas.SetFont(heights.NormalHeight, false);
}

void DrawFrameMark(THelpCanvas& canvas, THelpRowState& row, TFrameMarkMode mode)
{
    switch (mode) {
    case fmReset:
        row.FrameOn = false;
        break;
    case fmOpen:
        if (row.FrameOn)
            DrawFrameEdges(canvas, row);
        row.FrameOn = true;
        row.FrameStartX = row.X;
        canvas.Line(row.X, row.Y + FrameTop, row.X, row.Y + FrameBottom, HelpFrameColor, FramePenWidth);
        row.X = static_cast<std::uint16_t>(row.X + FrameBarGap);
        break;
    case fmExtend:
        if (row.FrameOn) {
            DrawFrameEdges(canvas, row);
            row.FrameStartX = row.X;
        }
        break;
    }
}

void ReadLinkTarget(THelpRenderState& state, std::string_view shown, std::size_t p)
{
    std::uint8_t value = 0;
    for (std::size_t i = p + 1; i < shown.size() && shown[i] >= '0' && shown[i] <= '9'; ++i)
        value = static_cast<std::uint8_t>(value * 10 + (shown[i] - '0'));
    state.HelpLinks[state.HelpLineIndex] = value;
}

void RenderHelpLine(THelpRenderState& state, THelpCanvas& canvas, std::string_view stored)
{
    const std::string shown = DescrambleHelpLine(stored);
    if (state.HelpLineIndex == 0) {
        state.SubTitle = shown;
        return;
    }

    const THelpFontHeights& h = state.Heights;
    THelpRowState row;
    row.X = RowStartX;
    row.Y = static_cast<std::uint16_t>(state.HelpLineIndex * h.NormalHeight);
    DrawFrameMark(canvas, row, fmReset);
    SetNormalHelpStyle(canvas, h);
    int fontHeight = h.NormalHeight;
    bool bold = false;
    const auto setFont = [&](int height, bool isBold) {
        fontHeight = height;
        bold = isBold;
        canvas.SetFont(fontHeight, bold);
    };

    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto ch = static_cast<unsigned char>(shown[i]);
        if (ch == '\\') {
            row.Escape = true;
            continue;
        }
        if (!row.Escape) {
            canvas.DrawChar(row.X, row.Y + row.BaselineShift, ch);
            DrawFrameMark(canvas, row, fmExtend);
            row.X = static_cast<std::uint16_t>(row.X + canvas.CharWidth(ch));
            continue;
        }
        row.Escape = false;
        switch (ch >= 'a' && ch <= 'z' ? ch - ('a' - 'A') : ch) {
        case 'B':
            setFont(h.SmallHeight, bold);
            row.BaselineShift = 7;
            break;
        case 'F':
            setFont(fontHeight, true);
            break;
        case 'I':
            ReadLinkTarget(state, shown, i);
            break;
        case 'L':
            setFont(h.LargeHeight, bold);
            row.BaselineShift = 0;
            break;
        case 'M':
            canvas.SetTextBackground(true, HelpKeyColor);
            break;
        case 'N':
            setFont(h.NormalHeight, false);
            canvas.SetTextBackground(false, HelpPageColor);
            row.BaselineShift = 0;
            DrawFrameMark(canvas, row, fmReset);
            break;
        case 'P':
            setFont(h.SmallHeight, bold);
            row.BaselineShift = -5;
            break;
        case 'S':
            setFont(h.SmallHeight, bold);
            row.BaselineShift = 0;
            break;
        case 'T':
            row.X = static_cast<std::uint16_t>((row.X / TabWidth + 1) * TabWidth);
            break;
        case '[':
            DrawFrameMark(canvas, row, fmOpen);
            break;
        default:  // names no command: dropped
            break;
        }
    }
}
