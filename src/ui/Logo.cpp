// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Logo.h"

#include <QBitmap>
#include <QFont>
#include <QPainter>

#include "canvas/BackingImage.h"
#include "canvas/FontHeight.h"
#include "canvas/QtColor.h"
#include "canvas/VclCanvas.h"

namespace {

constexpr TColor BoxColors[2] = {0xF0D000, 0xE0C000};  // the board's two sky blues
constexpr TColor MarkColor = 0x0000FF;                 // red, as the board's box lines
constexpr TColor NameColor = 0x800000;                 // navy, as the window's font
constexpr TColor ShadeColor = 0xE0C080;                // the board's faint group numbers

}  // namespace

// A small board of 3 x 3 boxes with one red-framed box, and the maker's name beside it. Drawn
// without smoothing so that no edge pixel comes near black and turns transparent.
QImage LogoPicture(qreal ratio)
{
    QImage picture = DeviceImage(QSize(LogoWidth, LogoHeight), ratio);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const int box = 8, gap = 1, left = 2, top = 2;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            FillRectExact(painter, QRect(left + i * (box + gap), top + j * (box + gap), box, box),
                          ToQColor(BoxColors[(i + j) % 2]));
    TPenChain pen(painter);
    pen.SetColor(ToQColor(MarkColor));
    const int x0 = left + box + gap - 1, y0 = top + box + gap - 1, x1 = x0 + box + 1, y1 = y0 + box + 1;
    pen.MoveTo(x1, y0);
    pen.LineTo(x0, y0);
    pen.LineTo(x0, y1);
    pen.LineTo(x1, y1);
    pen.LineTo(x1, y0);

    QFont name = FontOfHeight(ProgramFontFamily, 22, true);
    name.setItalic(true);
    name.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(name);
    painter.setPen(ToQColor(ShadeColor));
    TextOut(painter, 34, 4, QStringLiteral("Wexmoor"));
    painter.setPen(ToQColor(NameColor));
    TextOut(painter, 33, 3, QStringLiteral("Wexmoor"));
    return picture;
}

QPixmap TransparentLogo(qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(LogoPicture(ratio));
    // For a pixmap, MaskInColor makes the pixels of that colour the transparent ones.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(0, 0, 0), Qt::MaskInColor));
    return pixmap;
}
