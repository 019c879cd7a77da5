// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help canvas that records what is drawn: every character with the font and background
// in force, and every line. Character widths are 10 pixels, except a few chosen ones.

#include <map>
#include <string>
#include <vector>

#include "help/HelpCanvas.h"

struct TDrawnChar {
    int X, Y;
    char Ch;
    int FontHeight;
    bool Bold;
    bool Opaque;
    TColor Background;
};

struct TDrawnLine {
    int X1, Y1, X2, Y2;
    TColor Color;
    int Width;
    bool operator==(const TDrawnLine&) const = default;
};

class TFakeHelpCanvas : public THelpCanvas {
public:
    std::vector<TDrawnChar> Chars;
    std::vector<TDrawnLine> Lines;
    std::map<char, int> Widths{{'#', 140}, {'$', 139}};
    int FontHeight = 0;
    bool Bold = false;
    bool Opaque = false;
    TColor Background = 0;

    void SetFont(int height, bool bold) override
    {
        FontHeight = height;
        Bold = bold;
    }
    void SetTextBackground(bool opaque, TColor color) override
    {
        Opaque = opaque;
        Background = color;
    }
    void DrawChar(int x, int y, unsigned char ch) override
    {
        Chars.push_back({x, y, static_cast<char>(ch), FontHeight, Bold, Opaque, Background});
    }
    int CharWidth(unsigned char ch) override
    {
        auto it = Widths.find(static_cast<char>(ch));
        return it == Widths.end() ? 10 : it->second;
    }
    void Line(int x1, int y1, int x2, int y2, TColor color, int width) override
    {
        Lines.push_back({x1, y1, x2, y2, color, width});
    }

    std::string Text() const
    {
        std::string s;
        for (const TDrawnChar& c : Chars)
            s.push_back(c.Ch);
        return s;
    }
    // The lines that cover at least one pixel.
    std::vector<TDrawnLine> VisibleLines() const
    {
        std::vector<TDrawnLine> v;
        for (const TDrawnLine& l : Lines)
            if (l.X1 != l.X2 || l.Y1 != l.Y2)
                v.push_back(l);
        return v;
    }
};
