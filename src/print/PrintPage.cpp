// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintPage.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "print/PrintSlots.h"
#include "canvas/QtColor.h"

namespace {

constexpr int GridLeft = 450;
constexpr int GridTop[3] = {0, 100, 1700};  // [n]
constexpr int GridSize = 1500;
constexpr int GroupSize = 500;
constexpr int CellPitch = 167;  // three cells are 501, so the cell lines drift off the group lines

constexpr TColor ShadedGroup = 0xD0FFFF;  // pale yellow
constexpr TColor PlainGroup = 0xFFFFFF;
constexpr TColor LineColor = 0x000000;
constexpr TColor DigitColor = 0x000000;
constexpr TColor CandidateColor = 0x707070;
constexpr TColor FooterColor = 0xFF0000;  // blue

constexpr int DigitHeight = 150, DigitDx = 50, DigitDy = 11;
constexpr int CandidateHeight = 45, CandidatePitch = 56, CandidateDx = 12, CandidateDy = 3;
constexpr int FooterHeight = 45, FooterLeft = 200, FooterAboveBottom = 50;

const QString Typeface = QStringLiteral("arial");

// A font whose character cell (ascent + descent) on this device is the tallest that is not
// above `height` pixels. The metrics are taken on the device itself: a printer's may differ
// from the screen's.
QFont FontOfHeightOn(const QPaintDevice* device, int height, bool bold)
{
    QFont font(Typeface);
    font.setBold(bold);
    const auto cellAt = [&](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font, device).height();
    };
    // The cell grows about in step with the pixel size: start from the proportional guess.
    int size = std::max(1, height * height / std::max(1, cellAt(height)));
    while (size > 1 && cellAt(size) > height)
        --size;
    while (cellAt(size + 1) <= height)
        ++size;
    font.setPixelSize(size);
    return font;
}

// A straight line of a pen `width` pixels wide from a to b (same x or same y), as a square pen
// of that size centred on every point of the line, ends included: from a - width/2 up to but
// not including b + width/2 along the line, and as wide across it. Drawn as a filled
// rectangle, so the ink lands on the same pixels on every device.
void WideLine(QPainter& canvas, QPoint a, QPoint b, int width, TColor color)
{
    const int half = width / 2;
    const int left = std::min(a.x(), b.x()) - half, right = std::max(a.x(), b.x()) - half + width;
    const int top = std::min(a.y(), b.y()) - half, bottom = std::max(a.y(), b.y()) - half + width;
    canvas.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

// Writes text with the top-left corner of its character cell at (x, y), on a clear background.
void TextAt(QPainter& canvas, int x, int y, const QString& text)
{
    canvas.drawText(QPoint(x, y + canvas.fontMetrics().ascent()), text);
}

}  // namespace

void PrintSlot(QPainter& canvas, const TSlotDigits& slot, int n, int scale, bool printOptions)
{
    const int s = scale;
    const int l = GridLeft * s, t = GridTop[n] * s;
    const int r = l + GridSize * s, b = t + GridSize * s;
    const int group = GroupSize * s, pitch = CellPitch * s;

    for (int k = 0; k <= 2; ++k)
        for (int j = 0; j <= 2; ++j)
            canvas.fillRect(QRect(l + group * k, t + group * j, group, group),
                            ToQColor((j + k) % 2 == 0 ? ShadedGroup : PlainGroup));

    for (int k = 0; k <= 9; ++k) {
        WideLine(canvas, {l + pitch * k, t}, {l + pitch * k, b}, 2 * s, LineColor);
        WideLine(canvas, {l, t + pitch * k}, {r, t + pitch * k}, 2 * s, LineColor);
    }
    for (int k = 0; k <= 3; ++k) {
        WideLine(canvas, {l + group * k, t}, {l + group * k, b}, 6 * s, LineColor);
        WideLine(canvas, {l, t + group * k}, {r, t + group * k}, 6 * s, LineColor);
    }

    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(FontOfHeightOn(canvas.device(), DigitHeight * s, false));
    canvas.setPen(ToQColor(DigitColor));
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x)
            if (const int d = slot.Digit(x, y); d != 0)
                TextAt(canvas, l + pitch * (x - 1) + DigitDx * s, t + pitch * (y - 1) + DigitDy * s,
                       QString::number(d));

    if (!printOptions)
        return;
    TCandidateSets sets;
    SlotCandidates(slot, sets);
    canvas.setFont(FontOfHeightOn(canvas.device(), CandidateHeight * s, false));
    canvas.setPen(ToQColor(CandidateColor));
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            if (slot.Digit(x, y) != 0)
                continue;
            for (int digit = 1; digit <= 9; ++digit)
                if (sets.Candidates[x][y] & DigitBit(digit))
                    TextAt(canvas,
                           l + pitch * (x - 1) + CandidatePitch * s * ((digit - 1) % 3) + CandidateDx * s,
                           t + pitch * (y - 1) + CandidatePitch * s * ((digit - 1) / 3) + CandidateDy * s,
                           QString::number(digit));
        }
}

QString FooterText()
{
    return QStringLiteral("Wexmoor Software") + QString(8, QLatin1Char(' ')) +
           QStringLiteral(ZIFFERON_WEBSITE_HOST);
}

void PrintFooter(QPainter& canvas, int scale, int pageHeight)
{
    const int s = scale;
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(FontOfHeightOn(canvas.device(), FooterHeight * s, true));
    canvas.setPen(ToQColor(FooterColor));
    TextAt(canvas, FooterLeft * s, pageHeight - FooterAboveBottom * s, FooterText());
}
