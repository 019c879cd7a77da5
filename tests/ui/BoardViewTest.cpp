// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "ui/BoardView.h"
#include "support/PixelRatio.h"
#include "canvas/FontHeight.h"

namespace {

constexpr std::uint64_t Seed = 20240611;

// Colours as QImage stores them (0xRRGGBB), written from the program's $00BBGGRR values.
constexpr QRgb Rgb(std::uint32_t bbggrr)
{
    return ((bbggrr & 0xFF) << 16) | (bbggrr & 0xFF00) | ((bbggrr >> 16) & 0xFF);
}
const QRgb Red = Rgb(0x0000FF), Pink = Rgb(0xD0D0FF), NumberBlue = Rgb(0xE0C080);
const QRgb Amber = Rgb(0x00C0FF), Yellow = Rgb(0x00FFFF), White = Rgb(0xFFFFFF), Black = 0;
const QRgb Navy = Rgb(0x800000);
const QRgb KindColor[3] = {Rgb(0x0000D0), Rgb(0xB0B0B0), Rgb(0x000000)};

const QRgb Palette[2][3] = {
    {qRgb(0, 208, 240) & 0xFFFFFF, qRgb(0, 216, 248) & 0xFFFFFF, qRgb(0, 200, 232) & 0xFFFFFF},
    {qRgb(0, 192, 224) & 0xFFFFFF, qRgb(0, 200, 232) & 0xFFFFFF, qRgb(0, 184, 216) & 0xFFFFFF},
};

QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The area of a cell: its 4-pixel ring or its inside.
enum class Area { Ring, Inside };

bool InArea(Area area, const QRect& cell, int x, int y)
{
    if (!cell.contains(x, y))
        return false;
    const bool inside = x >= cell.left() + 4 && x <= cell.right() - 4 && y >= cell.top() + 4 &&
                        y <= cell.bottom() - 4;
    return (area == Area::Inside) == inside;
}

// Number of pixels of the area in which a and b differ.
int DifferingPixels(const QImage& a, const QImage& b, Area area, const QRect& cell)
{
    int n = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (InArea(area, cell, x, y) && Px(a, x, y) != Px(b, x, y))
                ++n;
    return n;
}

// Number of pixels of the rectangle in which a and b differ.
int DifferingIn(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Px(a, x, y) != Px(b, x, y);
    return n;
}

// Number of pixels outside the rectangle in which a and b differ.
int DifferingOutside(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!r.contains(x, y) && Px(a, x, y) != Px(b, x, y))
                ++n;
    return n;
}

// The bounding box of the pixels of r that have this colour.
QRect BoxOf(const QImage& image, const QRect& r, QRgb color)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Px(image, x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Number of pixels of r that are nearly black (the core of small smoothed black text).
int DarkPixels(const QImage& image, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) < 0x50 && qGreen(p) < 0x50 && qBlue(p) < 0x50;
        }
    return n;
}

// The bounding box of the pixels of r where the surface no longer shows the background.
QRect InkBox(const TBoardView& view, const QRect& r)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Px(view.Surface(), x, y) != Px(view.BoardBitmap(), x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// ---- The background ----

class BoardBitmapTest : public testing::TestWithParam<int> {};

TEST_P(BoardBitmapTest, GridLinesOverATextureFromEachBoxGroupsPalette)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    const int c = GetParam(), box = 3 * c;
    const TBoardView view(c, nullptr, Seed);
    const QImage& bmp = view.BoardBitmap();
    ASSERT_EQ(bmp.size(), QSize(9 * c + 1, 9 * c + 1));
    EXPECT_EQ(bmp.format(), QImage::Format_RGB32);
    EXPECT_EQ(view.CursorBitmap().size(), QSize(c - 1, c - 1));
    EXPECT_EQ(view.CellBitmap().size(), QSize(c - 1, c - 1));
    EXPECT_EQ(view.size(), bmp.size());

    int wrongLines = 0, wrongTexture = 0, black = 0;
    int numberPixels[9] = {};
    int colourCount[2][3] = {};
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const QRgb p = Px(bmp, x, y);
            black += p == Black;
            if (x % box == 0 || y % box == 0) {
                wrongLines += p != Red;
            } else if (x % c == 0 || y % c == 0) {
                wrongLines += p != Pink;
            } else {
                const int k = (y / box) * 3 + x / box;  // box 0..8, as numbered on the board less 1
                if (p == NumberBlue) {
                    ++numberPixels[k];
                    continue;
                }
                const int g = k % 2;
                bool found = false;
                for (int i = 0; i < 3; ++i)
                    if (p == Palette[g][i]) {
                        ++colourCount[g][i];
                        found = true;
                        break;
                    }
                wrongTexture += !found;
            }
        }
    EXPECT_EQ(wrongLines, 0);
    EXPECT_EQ(wrongTexture, 0);
    EXPECT_EQ(black, 0);

    // Each palette colour is picked about a third of the time.
    for (int g = 0; g < 2; ++g) {
        const int total = colourCount[g][0] + colourCount[g][1] + colourCount[g][2];
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(double(colourCount[g][i]) / total, 1.0 / 3, 0.02) << g << " " << i;
    }
    // Every box shows its large number; a "1" has less ink than an "8".
    for (int k = 0; k < 9; ++k)
        EXPECT_GT(numberPixels[k], box * box / 50) << "box " << k + 1;
    EXPECT_LT(numberPixels[0], numberPixels[7]);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, BoardBitmapTest, testing::Values(40, 50, 60));

TEST(BoardBitmap, BoxesOfOneGroupShareTheirPatternAndNumbersSitNearTheirCentres)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    const int c = 50, box = 150;
    const TBoardView view(c, nullptr, Seed);
    const QImage& bmp = view.BoardBitmap();

    for (int k = 0; k < 9; ++k) {
        const QRect r(box * (k % 3) + 1, box * (k / 3) + 1, box - 1, box - 1);
        // Same tile as the first box of its group wherever neither shows its number or a line.
        const int first = k % 2;
        const QPoint shift(box * (first % 3) - box * (k % 3), box * (first / 3) - box * (k / 3));
        int differ = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb a = Px(bmp, x, y), b = Px(bmp, x + shift.x(), y + shift.y());
                if (x % c != 0 && y % c != 0 && a != NumberBlue && b != NumberBlue && a != b)
                    ++differ;
            }
        EXPECT_EQ(differ, 0) << "box " << k + 1;

        // The number is nearly centred, shifted 2 pixels right and down.
        const QRect ink = BoxOf(bmp, r, NumberBlue);
        EXPECT_NEAR(ink.center().x(), r.center().x() + 2, c / 5) << "box " << k + 1;
        EXPECT_NEAR(ink.center().y(), r.center().y() + 2, c / 5) << "box " << k + 1;
        EXPECT_GT(ink.height(), box / 2) << "box " << k + 1;
    }
}

TEST(BoardBitmap, TextureFollowsTheSeed)
{
    const TBoardView a(40, nullptr, 1), b(40, nullptr, 1), other(40, nullptr, 2);
    EXPECT_EQ(a.BoardBitmap(), b.BoardBitmap());
    EXPECT_NE(a.BoardBitmap(), other.BoardBitmap());
}

TEST(CursorBitmap, FourRingsAmberTopLeftYellowBottomRightAroundATransparentMiddle)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    for (int c : {40, 50, 60}) {
        const TBoardView view(c, nullptr, Seed);
        const QImage& bmp = view.CursorBitmap();
        const int w = c - 1, h = c - 1;
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int ring = std::min({x, y, w - 1 - x, h - 1 - y});
                QRgb expected = Black;
                if (ring < 4)
                    expected = (y == h - 1 - ring || (x == w - 1 - ring && y != ring)) ? Yellow : Amber;
                wrong += Px(bmp, x, y) != expected;
            }
        EXPECT_EQ(wrong, 0) << c;
        EXPECT_EQ(Px(bmp, w - 1, 0), Amber);
        EXPECT_EQ(Px(bmp, 0, h - 1), Yellow);
    }
}

// ---- Cell-level drawing ----

TEST(BoardView, CursorFrameCoversOnlyTheRing)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    TBoardView view(50, nullptr, Seed);
    const QImage before = view.Surface();
    view.DrawCursorFrame(2, 3);
    const QRect cell = view.CellRect(2, 3);
    EXPECT_EQ(cell, QRect(51, 101, 49, 49));
    EXPECT_EQ(Px(view.Surface(), 51, 101), Amber);
    EXPECT_EQ(Px(view.Surface(), 54, 120), Amber);
    EXPECT_EQ(Px(view.Surface(), 99, 149), Yellow);
    EXPECT_EQ(Px(view.Surface(), 96, 120), Yellow);
    EXPECT_EQ(DifferingPixels(view.Surface(), before, Area::Inside, cell), 0);
    EXPECT_EQ(DifferingOutside(view.Surface(), before, cell), 0);
}

TEST(BoardView, DigitOfEachKindInItsColourWithAWhiteCopyTwoPixelsRightAndDown)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    const TCellKind kinds[] = {ckGiven, ckHinted, ckEntered};
    for (int c : {40, 50, 60}) {
        TBoardView view(c, nullptr, Seed);
        for (int i = 0; i < 3; ++i) {
            const int x = 4 + i, y = 5;
            const QImage before = view.Surface();
            view.DrawDigit(x, y, 8, kinds[i]);
            const QRect cell = view.CellRect(x, y);
            SCOPED_TRACE(testing::Message() << "c " << c << ", kind " << i);

            const QRect coloured = BoxOf(view.Surface(), cell, KindColor[i]);
            const QRect white = BoxOf(view.Surface(), cell, White);
            ASSERT_FALSE(coloured.isEmpty());
            ASSERT_FALSE(white.isEmpty());
            // The coloured digit hides part of the copy's top and left; its bottom and right show.
            EXPECT_GT(white.left(), coloured.left());
            EXPECT_GT(white.top(), coloured.top());
            EXPECT_LE(std::abs(white.right() - (coloured.right() + 2)), 1);
            EXPECT_LE(std::abs(white.bottom() - (coloured.bottom() + 2)), 1);
            EXPECT_GT(coloured.height(), c / 3);

            // Nearly centred in the cell, and nothing drawn on the ring or beyond the cell.
            EXPECT_NEAR((coloured | white).center().x(), cell.center().x(), 3);
            EXPECT_NEAR((coloured | white).center().y(), cell.center().y(), 4);
            EXPECT_EQ(DifferingPixels(view.Surface(), before, Area::Ring, cell), 0);
            EXPECT_EQ(DifferingOutside(view.Surface(), before, cell), 0);
        }
    }
}

TEST(BoardView, DigitZeroBlanksTheInsideAndKeepsTheCursorFrame)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    TBoardView view(50, nullptr, Seed);
    view.DrawCursorFrame(9, 9);
    const QImage framed = view.Surface();
    view.DrawDigit(9, 9, 7, ckEntered);
    const QRect cell = view.CellRect(9, 9);
    ASSERT_GT(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, cell), 0);

    view.DrawDigit(9, 9, 0, ckEntered);
    EXPECT_EQ(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, cell), 0);
    EXPECT_EQ(DifferingPixels(view.Surface(), framed, Area::Ring, cell), 0);
    EXPECT_EQ(Px(view.Surface(), cell.left(), cell.top()), Amber);
}

TEST(BoardView, RingAndInsideAreRestoredIndependently)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    for (int c : {40, 60}) {
        TBoardView view(c, nullptr, Seed);
        const QRect cell = view.CellRect(5, 1);
        view.DrawCursorFrame(5, 1);
        view.DrawDigit(5, 1, 3, ckGiven);
        view.DrawDigit(6, 1, 4, ckGiven);  // a neighbour that must survive
        const QImage full = view.Surface();

        view.RestoreCellRing(5, 1);
        EXPECT_EQ(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Ring, cell), 0) << c;
        EXPECT_EQ(DifferingPixels(view.Surface(), full, Area::Inside, cell), 0) << c;
        EXPECT_GT(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, cell), 0) << c;
        EXPECT_EQ(DifferingOutside(view.Surface(), full, cell), 0) << c;

        view.DrawCursorFrame(5, 1);
        const QImage framed = view.Surface();
        view.BlankCell(5, 1);
        EXPECT_EQ(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, cell), 0) << c;
        EXPECT_EQ(DifferingPixels(view.Surface(), framed, Area::Ring, cell), 0) << c;
        EXPECT_EQ(DifferingOutside(view.Surface(), framed, cell), 0) << c;
    }
}

TEST(BoardView, CandidatesStandInA3x3PatternOneStepInFromTheInnerRectangle)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    const struct {
        int c, step, fontHeight;
    } sizes[] = {{40, 8, 12}, {50, 10, 15}, {60, 12, 18}};
    for (const auto& e : sizes) {
        SCOPED_TRACE(testing::Message() << "c " << e.c);
        TBoardView view(e.c, nullptr, Seed);
        const QFontMetrics metrics(FontOfHeight(QStringLiteral("Arial"), e.fontHeight));
        const int line = metrics.height() - 2;
        const QRect r = view.InnerCellRect(3, 7);
        const QRect cell = view.CellRect(3, 7);
        const QRect inside = cell.adjusted(4, 4, -4, -4);
        view.DrawCursorFrame(3, 7);
        const QImage framed = view.Surface();

        for (int n = 1; n <= 9; ++n) {
            view.DrawCandidates(3, 7, DigitBit(n));
            const QRect textCell(r.left() + ((n - 1) % 3 + 1) * e.step, r.top() + ((n - 1) / 3) * line,
                                 metrics.horizontalAdvance(QString::number(n)), metrics.height());
            const QRect ink = InkBox(view, inside);
            ASSERT_FALSE(ink.isEmpty()) << n;
            EXPECT_TRUE(textCell.adjusted(-1, -1, 1, 1).contains(ink))
                << n << ": ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
            EXPECT_GT(DarkPixels(view.Surface(), ink), 5) << n << ": small black text";
            EXPECT_EQ(DifferingPixels(view.Surface(), framed, Area::Ring, cell), 0) << n;
        }

        // All nine at once stay inside the inner part of the cell.
        view.DrawCandidates(3, 7, FullDigitSet);
        const QRect all = InkBox(view, inside);
        EXPECT_GE(all.left(), r.left() + e.step);
        EXPECT_GT(all.height(), 2 * line);
        EXPECT_EQ(DifferingPixels(view.Surface(), framed, Area::Ring, cell), 0);
        EXPECT_EQ(DifferingOutside(view.Surface(), framed, cell), 0);

        // An empty set leaves the cell blank.
        view.DrawCandidates(3, 7, 0);
        EXPECT_EQ(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, cell), 0);
        EXPECT_EQ(DifferingPixels(view.Surface(), framed, Area::Ring, cell), 0);
    }
}

TEST(BoardView, CellAtPixelOfTheClosingLineIsTen)
{
    const TBoardView view(50, nullptr, Seed);
    EXPECT_EQ(view.CellAtPixel(0), 1);
    EXPECT_EQ(view.CellAtPixel(449), 9);
    EXPECT_EQ(view.CellAtPixel(450), 10);
}

// ---- Full renders, updates and input ----

// Counts the view's paint events and remembers the rectangles they asked for.
class PaintSpy : public QObject {
public:
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

TEST(BoardView, FirstPaintRunsOnceThenEveryFullRenderRepaintsTheContents)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    TBoardView view(50, nullptr, Seed);
    std::vector<std::string> calls;
    QObject::connect(&view, &TBoardView::FirstPaint, &view, [&] { calls.push_back("first"); });
    QObject::connect(&view, &TBoardView::Repaint, &view, [&] {
        calls.push_back("repaint");
        view.DrawDigit(1, 1, 5, ckGiven);
    });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "repaint"}));
    EXPECT_EQ(Px(view.grab().toImage(), 25, 25), Px(view.Surface(), 25, 25));

    // A digit drawn without the repaint callback knowing disappears at the next full render.
    view.DrawDigit(2, 2, 6, ckEntered);
    view.RedrawBoard();
    view.RedrawBoard();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "repaint", "repaint", "repaint"}));
    EXPECT_EQ(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, view.CellRect(2, 2)), 0);
    EXPECT_GT(DifferingPixels(view.Surface(), view.BoardBitmap(), Area::Inside, view.CellRect(1, 1)), 0);
}

TEST(BoardView, ACellChangeShowsOnlyThatCell)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the board");
    TBoardView view(50, nullptr, Seed);
    QSignalSpy fullRenders(&view, &TBoardView::Repaint);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    ASSERT_EQ(fullRenders.count(), 1);

    PaintSpy spy;
    view.installEventFilter(&spy);
    view.DrawDigit(4, 6, 9, ckHinted);
    view.DrawCursorFrame(4, 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.rects.empty(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(fullRenders.count(), 1);
    for (const QRect& r : spy.rects)
        EXPECT_TRUE(view.CellRect(4, 6).contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x"
                                                     << r.height();
    // What the view shows is what was drawn.
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(DifferingPixels(shown, view.Surface(), Area::Inside, view.CellRect(4, 6)), 0);
    EXPECT_EQ(DifferingPixels(shown, view.Surface(), Area::Ring, view.CellRect(4, 6)), 0);
    view.removeEventFilter(&spy);

    // Exposing the view again copies the backing image; it does not render the board anew.
    view.repaint();
    view.hide();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    EXPECT_EQ(fullRenders.count(), 1);
}

// Any button; the press counts, not the release.
TEST(BoardView, ReportsMousePressesAsTheCellUnderThePixel)
{
    const struct {
        int cellSize, px, py, x, y;
    } cases[] = {
        {50, 0, 1, 1, 1},     {50, 49, 99, 1, 2},   {50, 50, 0, 2, 1},  {50, 449, 449, 9, 9},
        {50, 450, 450, 9, 9},  // the closing grid line counts as the last cell
        {40, 360, 0, 9, 1},   {40, 319, 40, 8, 2},  {60, 540, 539, 9, 9},
    };  // (not the pixel 0,0: QTest takes that null point for the view's centre)
    for (const auto& c : cases) {
        TBoardView view(c.cellSize, nullptr, Seed);
        QSignalSpy presses(&view, &TBoardView::CellPressed);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::mousePress(&view, Qt::RightButton, {}, QPoint(c.px, c.py));
        QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(c.px, c.py));
        ASSERT_EQ(presses.count(), 1);
        EXPECT_EQ(presses[0], (QList<QVariant>{c.x, c.y})) << c.cellSize << ": " << c.px << "," << c.py;
    }
}

// ---- The window's drawing around the board ----

TEST(BoardFrame, TwoPixelFrameAndNavyRowAndColumnNumbers)
{
    const int c = 50;
    QImage window(766, 596, QImage::Format_RGB32);
    window.fill(qRgb(240, 240, 240));
    const QImage blank = window;
    const QRect board(102, 95, 451, 451);
    {
        QPainter painter(&window);
        PaintBoardFrame(painter, board, c);
    }
    const int L = board.left(), T = board.top(), R = L + board.width(), B = T + board.height();
    for (int i = 0; i < 2; ++i) {
        const int x1 = L - 2 + i, y1 = T - 2 + i, x2 = R + 1 - i, y2 = B + 1 - i;
        EXPECT_EQ(Px(window, x1, y1), Black) << i;
        EXPECT_EQ(Px(window, x2, y1), Black) << i;   // top-right corner: first colour
        EXPECT_EQ(Px(window, x1, y2), Yellow) << i;  // bottom-left corner: second colour
        EXPECT_EQ(Px(window, x2, y2), Yellow) << i;
        EXPECT_EQ(Px(window, L + 200, y1), Black) << i;
        EXPECT_EQ(Px(window, x1, T + 200), Black) << i;
        EXPECT_EQ(Px(window, L + 200, y2), Yellow) << i;
        EXPECT_EQ(Px(window, x2, T + 200), Yellow) << i;
    }
    EXPECT_EQ(DifferingIn(window, blank, board), 0) << "the board itself is left alone";

    // Numbers with their text cell's top-left half a cell in from the board's edges.
    const QFontMetrics metrics(FontOfHeight(QStringLiteral("Arial"), 20));
    for (int n = 1; n <= 9; ++n) {
        const QSize text(metrics.horizontalAdvance(QString::number(n)), metrics.height());
        const QRect column(QPoint(L + 25 + (n - 1) * c, T - 25), text);
        const QRect row(QPoint(L - 25, T + 25 + (n - 1) * c), text);
        EXPECT_FALSE(BoxOf(window, column, Navy).isEmpty()) << "column " << n;
        EXPECT_FALSE(BoxOf(window, row, Navy).isEmpty()) << "row " << n;
    }
    int navyOutside = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (Px(window, x, y) == Navy && !(y >= T - 25 && y < T - 5) && !(x >= L - 25 && x < L - 5))
                ++navyOutside;
    EXPECT_EQ(navyOutside, 0);
}

}  // namespace
