// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What drawing the help rows needs of a surface. The help window implements it on its help
// box; the tests record the calls.

#include "rules/Types.h"

inline constexpr TColor HelpPageColor = 0xC0F0F0;    // light yellow page background
inline constexpr TColor HelpKeyColor = 0xD8D8D8;     // grey text background of \M
inline constexpr TColor HelpFrameColor = 0x606060;   // lines of \[ frames
inline constexpr TColor HelpTextColor = 0x000000;

class THelpCanvas {
public:
    virtual ~THelpCanvas() = default;

    // Font of the characters drawn from now on: face "arial", colour black; height is the
    // height of the whole character cell in pixels.
    virtual void SetFont(int height, bool bold) = 0;
    // Transparent: characters are drawn without background. Opaque: the character's cell
    // is filled with color first.
    virtual void SetTextBackground(bool opaque, TColor color) = 0;
    // One Latin-1 character with the top-left corner of its character cell at (x, y).
    virtual void DrawChar(int x, int y, unsigned char ch) = 0;
    // Advance width of ch in the current font.
    virtual int CharWidth(unsigned char ch) = 0;
    // A straight line from (x1, y1) up to, not including, (x2, y2), with a pen of this
    // colour and width in plain copy mode.
    virtual void Line(int x1, int y1, int x2, int y2, TColor color, int width) = 0;
};
