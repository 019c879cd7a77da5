// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing at the device pixel ratio the tests run at: 1, or 2 when ZIFFERON_TEST_RATIO=2
// (ctest runs both). Every backing picture holds size x ratio device pixels, and at an integer
// ratio k each line and frame of the ratio-1 drawing covers the k x k device pixels of its
// logical pixel, so positions are exactly k times the ratio-1 ones; text is rasterised at the
// full resolution, not a low-resolution picture scaled up.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

#include "support/Form1Parts.h"
#include "support/GameTestAccess.h"
#include "help/HelpCanvas.h"
#include "ui/BoardView.h"
#include "ui/Unit1.h"
#include "ui/helpUnit.h"

namespace {

constexpr QRgb Rgb(std::uint32_t bbggrr)
{
    return ((bbggrr & 0xFF) << 16) | (bbggrr & 0xFF00) | ((bbggrr >> 16) & 0xFF);
}
const QRgb Red = Rgb(0x0000FF), Pink = Rgb(0xD0D0FF), Amber = Rgb(0x00C0FF), Yellow = Rgb(0x00FFFF);
const QRgb Black = 0, Blue = Rgb(0xFF0000), Page = Rgb(HelpPageColor);

QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The whole ratio the tests run at; the exact-position checks need a whole one.
int K()
{
    const qreal ratio = qApp->devicePixelRatio();
    EXPECT_EQ(ratio, std::round(ratio)) << "these checks are written for whole ratios";
    return int(std::round(ratio));
}

// True if the k x k device pixels of logical pixel (x, y) all have colour c.
bool Logical(const QImage& image, int k, int x, int y, QRgb c)
{
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i)
            if (Px(image, k * x + i, k * y + j) != c)
                return false;
    return true;
}

TEST(Ratio, BoardPicturesHoldDevicePixelsWithTheLinesAtKTimesTheirPlaces)
{
    const int k = K(), c = 50;
    TBoardView view(c, nullptr, 20240611);
    EXPECT_EQ(view.Ratio(), k);
    EXPECT_EQ(view.size(), QSize(9 * c + 1, 9 * c + 1)) << "the view keeps its logical size";
    EXPECT_EQ(view.BoardBitmap().size(), QSize(451 * k, 451 * k));
    EXPECT_EQ(view.BoardBitmap().devicePixelRatio(), k);
    EXPECT_EQ(view.CursorBitmap().size(), QSize(49 * k, 49 * k));
    EXPECT_EQ(view.CellBitmap().size(), QSize(49 * k, 49 * k));

    const QImage& board = view.BoardBitmap();
    for (int y : {25, 210, 420}) {
        for (int line : {0, 150, 300, 450}) {
            EXPECT_TRUE(Logical(board, k, line, y, Red)) << line << "," << y;
            if (line > 0) {
                EXPECT_NE(Px(board, k * line - 1, k * y), Red) << "a red line is one logical pixel wide";
            }
            if (line < 450) {
                EXPECT_NE(Px(board, k * line + k, k * y), Red) << "a red line is one logical pixel wide";
            }
        }
        for (int line : {50, 100, 200, 400})
            EXPECT_TRUE(Logical(board, k, line, y, Pink)) << line << "," << y;
    }

    // The cursor frame: amber on the top and left, yellow on the bottom and right, 4 wide.
    const QImage& cursor = view.CursorBitmap();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Logical(cursor, k, 20, i, Amber)) << i;
        EXPECT_TRUE(Logical(cursor, k, i, 20, Amber)) << i;
        EXPECT_TRUE(Logical(cursor, k, 20, 48 - i, Yellow)) << i;
        EXPECT_TRUE(Logical(cursor, k, 48 - i, 20, Yellow)) << i;
    }
    EXPECT_TRUE(Logical(cursor, k, 4, 20, Black)) << "transparent from the fifth pixel in";
}

TEST(Ratio, CellChangesTouchTheDevicePixelsOfTheirCellOnlyAndDigitsAreSharp)
{
    const int k = K(), c = 50;
    TBoardView view(c, nullptr, 20240611);
    view.RedrawBoard();
    const QImage before = view.Surface().copy();
    view.DrawCursorFrame(3, 4);
    view.DrawDigit(3, 4, 8, ckEntered);
    const QImage& surface = view.Surface();
    const QRect cell = view.CellRect(3, 4);
    const QRect cellPixels(cell.topLeft() * k, cell.size() * k);
    for (int y = 0; y < surface.height(); y += 3)
        for (int x = 0; x < surface.width(); x += 3)
            if (!cellPixels.contains(x, y)) {
                ASSERT_EQ(Px(surface, x, y), Px(before, x, y)) << "outside the cell at " << x << "," << y;
            }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Logical(surface, k, cell.left() + 20, cell.top() + i, Amber)) << i;

    // The digit: black ink inside the inner rectangle. At ratio 2 and more it is drawn at the
    // device resolution: some k x k block of device pixels is not of one colour, which a picture
    // scaled up from logical pixels never shows.
    const QRect inner = view.InnerCellRect(3, 4);
    int ink = 0, mixedBlocks = 0;
    for (int y = inner.top() + 1; y < inner.bottom(); ++y)
        for (int x = inner.left() + 1; x < inner.right(); ++x) {
            bool mixed = false;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    const QRgb p = Px(surface, k * x + i, k * y + j);
                    ink += qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64;
                    mixed = mixed || p != Px(surface, k * x, k * y);
                }
            mixedBlocks += mixed;
        }
    EXPECT_GT(ink, 100 * k * k) << "the digit scales with the ratio";
    if (k > 1) {
        EXPECT_GT(mixedBlocks, 20) << "the digit looks scaled up from a low-resolution picture";
    }

    // Blanking gives back the background's device pixels exactly, the cursor frame stays.
    view.BlankCell(3, 4);
    view.RestoreCellRing(3, 4);
    EXPECT_EQ(view.Surface(), before);
}

TEST(Ratio, MainWindowGrabShowsTheBoardFrameAndTheButtonsAtKTimesTheirPlaces)
{
    const int k = K();
    TForm1 form(50);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.grab().toImage();
    ASSERT_EQ(shown.size(), form.size() * k);

    // The frame right around the board: black on top and left, yellow at bottom and right.
    const QRect b = Parts(form).PaintBox1->geometry();
    const int right = b.x() + b.width(), bottom = b.y() + b.height();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Logical(shown, k, b.x() - 2 + i, b.y() + 100, Black)) << i;
        EXPECT_TRUE(Logical(shown, k, b.x() + 100, b.y() - 2 + i, Black)) << i;
        EXPECT_TRUE(Logical(shown, k, right + i, b.y() + 100, Yellow)) << i;
        EXPECT_TRUE(Logical(shown, k, b.x() + 100, bottom + i, Yellow)) << i;
    }
    // The board itself, a red box line on its left edge.
    EXPECT_TRUE(Logical(shown, k, b.x(), b.y() + 100, Red));

    // The first command button's outline: the blue top edge one pixel below the button's top.
    const QRect btn = Parts(form).WexArrayBtn1->GetBtnRect(0).translated(Parts(form).WexArrayBtn1->pos());
    const int middle = btn.x() + btn.width() / 2;
    EXPECT_TRUE(Logical(shown, k, middle, btn.y() + 1, Blue));
    EXPECT_FALSE(Logical(shown, k, middle, btn.y(), Blue));
    EXPECT_FALSE(Logical(shown, k, middle, btn.y() + 2, Blue));
}

TEST(Ratio, HelpBoxHoldsDevicePixelsAndItsBevelScales)
{
    const int k = K();
    TinfoForm help(50);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QTest::qWait(20);
    const QImage& image = help.helpbox->Image();
    ASSERT_EQ(image.size(), help.helpbox->size() * k);
    const int w = help.helpbox->width(), h = help.helpbox->height();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Logical(image, k, w / 2, i, Black)) << i;
        EXPECT_TRUE(Logical(image, k, i, h / 2, Black)) << i;
    }
    EXPECT_TRUE(Logical(image, k, 3, h - 5, Page));
    help.close();
}

// Run with a second screen of twice the ratio to the right of the first (ZIFFERON_TEST_SCREENS,
// see WidgetTestMain): a window moved there draws everything anew at the new ratio.
TEST(Screens, MovingToAScreenOfAnotherRatioDrawsTheWindowAgain)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "needs ZIFFERON_TEST_SCREENS";
    const int k1 = int(std::round(screens[0]->devicePixelRatio())), k2 = int(std::round(screens[1]->devicePixelRatio()));
    ASSERT_NE(k1, k2);

    TForm1 form(50);
    TGameTestAccess::Board(form.Game())(2, 3) = {7, ckGiven};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(Parts(form).PaintBox1->Ratio(), k1);

    form.windowHandle()->setScreen(screens[1]);
    form.move(screens[1]->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form.devicePixelRatioF(), qreal(k2));
    const QImage shown = form.grab().toImage();
    EXPECT_EQ(Parts(form).PaintBox1->Ratio(), k2);
    EXPECT_EQ(Parts(form).PaintBox1->Surface().size(), QSize(451 * k2, 451 * k2));
    EXPECT_EQ(Parts(form).Image1->pixmap().devicePixelRatio(), k2) << "the logo";
    ASSERT_EQ(shown.size(), form.size() * k2);
    const QRect b = Parts(form).PaintBox1->geometry();
    for (int line : {0, 150, 300, 450})
        EXPECT_TRUE(Logical(shown, k2, b.x() + line, b.y() + 25, Red)) << line;
    // The board's contents came back: the given 7 in dark red.
    const QRect inner = Parts(form).PaintBox1->InnerCellRect(2, 3).translated(b.topLeft());
    int red = 0;
    for (int y = inner.top() * k2; y < (inner.top() + inner.height()) * k2; ++y)
        for (int x = inner.left() * k2; x < (inner.left() + inner.width()) * k2; ++x)
            red += Px(shown, x, y) == Rgb(0x0000D0);
    EXPECT_GT(red, 20 * k2 * k2);
    // The command bar too: the first button's blue outline.
    const QRect btn = Parts(form).WexArrayBtn1->GetBtnRect(0).translated(Parts(form).WexArrayBtn1->pos());
    EXPECT_TRUE(Logical(shown, k2, btn.x() + btn.width() / 2, btn.y() + 1, Blue));
}

}  // namespace
