// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include <gtest/gtest.h>

#include "print/PrintPage.h"
#include "print/PrintSlots.h"
#include "support/Boards.h"
#include "support/PixelRatio.h"
#include "PagePixels.h"

namespace {

using namespace pagepixels;

constexpr int Left = 450, Pitch = 167, Top[3] = {0, 100, 1700};

struct PageContent {
    TPrintSlots printSlots;
    bool down[3] = {false, true, true};  // [n]
    bool options = false;
    bool footer = true;
};

// Both grids, empty, without the footer.
PageContent Grids()
{
    PageContent page;
    page.footer = false;
    return page;
}


// The page as "druk af" draws it, on an image of the size of the printable area of Letter
// paper with no top and bottom margins (the bottom grid reaches 3203).
QImage Render(const PageContent& page, int s)
{
    QImage image(2400 * s, 3300 * s, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    canvas.setRenderHint(QPainter::TextAntialiasing, false);
    for (int n = 1; n <= 2; ++n)
        if (page.down[n])
            PrintSlot(canvas, page.printSlots[n], n, s, page.options);
    if (page.footer)
        PrintFooter(canvas, s, image.height());
    return image;
}

// Grids() rendered at scale s, drawn once for all tests (large images are slow to make).
const QImage& RenderedGrids(int s)
{
    static const QImage atScale[2] = {Render(Grids(), 1), Render(Grids(), 2)};
    return atScale[s - 1];
}

// Cell (x, y) of slot n: its square from one cell line to the next.
QRect Cell(int n, int x, int y, int s)
{
    return QRect((Left + Pitch * (x - 1)) * s, (Top[n] + Pitch * (y - 1)) * s, Pitch * s, Pitch * s);
}

// The inside of a cell, clear of the lines around it (a group line reaches 5 into the cell
// before it).
QRect Inside(const QRect& cell, int s) { return cell.adjusted(6 * s, 6 * s, -6 * s, -6 * s); }

TSlotDigits SlotOf(const std::array<std::string_view, 9>& rows)
{
    TSlotDigits slot;
    FillSlot(slot, BoardFromRows(rows));
    return slot;
}

TEST(PrintPage, GroupsAreShadedLikeACheckerboardWithYellowCorners)
{
    for (int s : {1, 2}) {
        const QImage& page = RenderedGrids(s);
        for (int n = 1; n <= 2; ++n) {
            for (int k = 0; k <= 2; ++k)
                for (int j = 0; j <= 2; ++j)
                    EXPECT_EQ(Rgb(page, (Left + 500 * k + 250) * s, (Top[n] + 500 * j + 250) * s),
                              (j + k) % 2 == 0 ? Yellow : White)
                        << "scale " << s << " slot " << n << " group " << k << "," << j;
            EXPECT_EQ(Rgb(page, (Left - 10) * s, (Top[n] + 750) * s), White) << "left of the grid";
            EXPECT_EQ(Rgb(page, (Left + 1510) * s, (Top[n] + 750) * s), White) << "right of the grid";
        }
        EXPECT_EQ(InkBox(page, QRect(0, 0, page.width(), 90 * s), Black), QRect()) << "above the top grid";
        EXPECT_EQ(InkBox(page, QRect(0, 1610 * s, page.width(), 80 * s), Black), QRect()) << "between the grids";
    }
}

TEST(PrintPage, CellLinesLieAtTheCellPitchAndGroupLinesAtTheGroupSize)
{
    for (int s : {1, 2}) {
        const auto expected = GridLineRuns(s);
        const QImage& page = RenderedGrids(s);
        for (int n = 1; n <= 2; ++n) {
            const int left = Left * s, top = Top[n] * s, size = 1500 * s, margin = 20 * s;
            EXPECT_EQ(BlackRuns(page, true, top + 80 * s, left - margin, left + size + margin, left), expected)
                << "across slot " << n << " at scale " << s;
            EXPECT_EQ(BlackRuns(page, false, left + 80 * s, top - margin, top + size + margin, top), expected)
                << "down slot " << n << " at scale " << s;
        }
    }
}

TEST(PrintPage, ScaleTwoDoublesEveryPixelOfTheGrids)
{
    const QImage& one = RenderedGrids(1);
    const QImage& two = RenderedGrids(2);
    ASSERT_EQ(two.size(), one.size() * 2);
    int differing = 0;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            differing += Rgb(two, x, y) != Rgb(one, x / 2, y / 2);
    EXPECT_EQ(differing, 0);
}

TEST(PrintPage, EachDigitIsWrittenInsideItsOwnCell)
{
    PageContent page = Grids();
    page.printSlots[1] = SlotOf(EasyPuzzle);
    page.printSlots[2] = SlotOf(EasySolution);
    QRect atScale1[3][10][10];
    for (int s : {1, 2}) {
        const QImage image = Render(page, s);
        for (int n = 1; n <= 2; ++n)
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 9; ++y) {
                    const QRect cell = Cell(n, x, y, s);
                    const QRect ink = InkBox(image, Inside(cell, s), Black);
                    if (page.printSlots[n].Digit(x, y) == 0) {
                        EXPECT_TRUE(ink.isNull()) << "ink in empty cell " << x << "," << y;
                        continue;
                    }
                    // The character cell starts 50 right of and 11 below the cell's corner and
                    // is at most 150 high; a digit's ink is about two thirds of that.
                    const QRect text(cell.left() + 50 * s, cell.top() + 11 * s, 117 * s, 150 * s);
                    EXPECT_TRUE(text.contains(ink)) << "cell " << x << "," << y << " scale " << s;
                    EXPECT_GE(ink.height(), 85 * s);
                    EXPECT_LE(ink.height(), 110 * s);
                    if (s == 1) {
                        atScale1[n][x][y] = ink.translated(-cell.topLeft());
                    } else {
                        const QRect was = atScale1[n][x][y];
                        const QRect now = ink.translated(-cell.topLeft());
                        EXPECT_NEAR(now.left(), 2 * was.left(), 3) << x << "," << y;
                        EXPECT_NEAR(now.top(), 2 * was.top(), 3) << x << "," << y;
                        EXPECT_NEAR(now.height(), 2 * was.height(), 3) << x << "," << y;
                    }
                }
    }
}

TEST(PrintPage, CandidatesOfTheSlotsOwnDigitsOnlyWithTheBoxChecked)
{
    PageContent page = Grids();
    page.printSlots[1] = SlotOf({"12345678.", ".........", ".........", "...9.....", "5.......5",
                                 ".........", "..7......", ".........", "........."});
    // slot 2 stays empty: all nine candidates everywhere
    for (int s : {1, 2}) {
        EXPECT_TRUE(InkBox(Render(page, s), QRect(0, 0, 2400 * s, 3300 * s), Grey).isNull())
            << "candidates with the box unchecked";

        page.options = true;
        const QImage image = Render(page, s);
        page.options = false;
        for (int n = 1; n <= 2; ++n) {
            const TSlotDigits& slot = page.printSlots[n];
            TCandidateSets sets;
            SlotCandidates(slot, sets);
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 9; ++y) {
                    const QRect cell = Cell(n, x, y, s);
                    if (slot.Digit(x, y) != 0) {
                        EXPECT_TRUE(InkBox(image, Inside(cell, s), Grey).isNull()) << x << "," << y;
                        continue;
                    }
                    // Digit t sits in a 3 x 3 pattern of pitch 56 from (12, 3) inside the cell.
                    for (int t = 1; t <= 9; ++t) {
                        const QRect spot(cell.left() + (12 + 56 * ((t - 1) % 3)) * s,
                                         cell.top() + (3 + 56 * ((t - 1) / 3)) * s, 56 * s, 56 * s);
                        const bool inked = !InkBox(image, spot & Inside(cell, s), Grey).isNull();
                        EXPECT_EQ(inked, (sets.Candidates[x][y] & DigitBit(t)) != 0)
                            << "slot " << n << " cell " << x << "," << y << " digit " << t << " scale " << s;
                        if (n == 2) {
                            EXPECT_TRUE(inked) << "empty slot, cell " << x << "," << y << " digit " << t;
                        }
                    }
                }
        }
        // By hand: row 1 leaves (9, 1) only the 9.
        for (int t = 1; t <= 9; ++t) {
            const QRect spot((Left + Pitch * 8 + 12 + 56 * ((t - 1) % 3)) * s,
                             (Top[1] + 3 + 56 * ((t - 1) / 3)) * s, 56 * s, 56 * s);
            EXPECT_EQ(InkBox(image, spot, Grey).isNull(), t != 9) << t;
        }
    }
}

TEST(PrintPage, FooterSitsFiftyAboveTheBottomInBlue)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the page");
    EXPECT_EQ(FooterText(), QStringLiteral("Wexmoor Software        ") + QStringLiteral(ZIFFERON_WEBSITE_HOST));
    for (int s : {1, 2}) {
        const QImage image = Render(PageContent{}, s);
        const QRect ink = InkBox(image, image.rect(), Blue);
        ASSERT_FALSE(ink.isNull());
        // The character cell is at most 45 high from 50 above the bottom, and starts at 200.
        EXPECT_TRUE(QRect(200 * s, image.height() - 50 * s, 1200 * s, 45 * s).contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        EXPECT_LT(ink.left(), 210 * s);
        EXPECT_GT(ink.width(), 600 * s) << "the whole line";
        EXPECT_GE(ink.height(), 30 * s);
    }
}

}  // namespace
