#pragma once
// Canvas-style drawing on a QPainter, as the program's drawing code is written: lines that
// leave out their end point and continue from the pen position, and text placed by the
// top-left corner of its character cell.

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include "canvas/BackingImage.h"

// A chain of lines: each LineTo runs from the pen position up to, not including, its end
// point, and moves the pen there. Only horizontal and vertical lines occur in this program;
// they are filled as rectangles, which is pixel-exact (QPainter::drawLine includes both ends),
// at a device pixel ratio too (FillRectExact).
//
// A pen of width w covers w pixels across the line: the line's own row (or column) and
// w - 1 more, the extra ones split with the larger half above (or left of) the line, so a
// width-2 line at y covers the rows y - 1 and y.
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
        const int across = width_ / 2;  // extra pixels above or left of the line
        QRect run;
        if (y == pos_.y() && x != pos_.x()) {
            run = x > pos_.x() ? QRect(pos_.x(), y, x - pos_.x(), 1) : QRect(x + 1, y, pos_.x() - x, 1);
            run.adjust(0, -across, 0, width_ - 1 - across);
        } else if (x == pos_.x() && y != pos_.y()) {
            run = y > pos_.y() ? QRect(x, pos_.y(), 1, y - pos_.y()) : QRect(x, y + 1, 1, pos_.y() - y);
            run.adjust(-across, 0, width_ - 1 - across, 0);
        }
        if (!run.isEmpty())
            FillRectExact(painter_, run, color_);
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
