// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvas-style drawing on a QPainter, as the program's drawing code is written: lines that
// leave out their end point and continue from the pen position, and text placed by the
// top-left corner of its character cell.

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

#include "canvas/BackingImage.h"

// A line from `from` up to, not including, `to`; nothing when they are the same point.
// Horizontal and vertical lines are filled as rectangles, which is pixel-exact
// (QPainter::drawLine includes both ends), at a device pixel ratio too (FillRectExact).
//
// A pen of width w (at least 1) covers w pixels across the line: the line's own row (or
// column) and w - 1 more, the extra ones split with the larger half above (or left of) the
// line, so a width-2 line at y covers the rows y - 1 and y. Any other line is drawn by
// QPainter with a flat cap, one step short of its end.
inline void LineExclusive(QPainter& painter, QPoint from, QPoint to, const QColor& color, int width = 1)
{
    if (from == to)
        return;
    const int w = width < 1 ? 1 : width;
    const int across = w / 2;  // extra pixels above or left of the line
    if (from.y() == to.y()) {
        const int left = to.x() > from.x() ? from.x() : to.x() + 1;
        const int right = to.x() > from.x() ? to.x() : from.x() + 1;
        FillRectExact(painter, QRect(left, from.y() - across, right - left, w), color);
    } else if (from.x() == to.x()) {
        const int top = to.y() > from.y() ? from.y() : to.y() + 1;
        const int bottom = to.y() > from.y() ? to.y() : from.y() + 1;
        FillRectExact(painter, QRect(from.x() - across, top, w, bottom - top), color);
    } else {
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        painter.setPen(QPen(color, w, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from, to - QPoint(sign(to.x() - from.x()), sign(to.y() - from.y())));
    }
}

// A chain of lines: each LineTo runs from the pen position up to, not including, its end
// point (LineExclusive), and moves the pen there. Only horizontal and vertical lines occur
// in this program.
class TPenChain {
public:
    explicit TPenChain(QPainter& painter) : painter_(painter) {}

    void SetColor(const QColor& color) { color_ = color; }
    /* width >= 1 */
    void SetWidth(int width) { width_ = width < 1 ? 1 : width; }

    void MoveTo(int x, int y) { pos_ = QPoint(x, y); }

    void LineTo(int x, int y)
    {
        Q_ASSERT(x == pos_.x() || y == pos_.y());
        LineExclusive(painter_, pos_, QPoint(x, y), color_, width_);
        pos_ = QPoint(x, y);
    }

    void LineTo(int x, int y, const QColor& color)
    {
        SetColor(color);
        LineTo(x, y);
    }

private:
    QPainter& painter_;
    QColor color_ = Qt::black;
    int width_ = 1;
    QPoint pos_;
};

// Writes text in the painter's font and pen with the top-left corner of its character cell
// at (x, y). An opaque background mode fills the text's cell in the background colour.
inline void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + QFontMetrics(painter.font()).ascent(), text);
}
