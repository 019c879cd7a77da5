// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HelpLines.h"
#include "help/HelpScramble.h"
#include "ui/helpUnit.h"
#include "support/PixelRatio.h"

namespace {

constexpr QRgb Page = 0xFFF0F0C0;     // $C0F0F0 as Qt reads it
constexpr QRgb Marker = 0xFF010203;   // a colour no page contains

// Stored lines: page p has the title "titel p" and body rows "rij <line>"; links[i] puts
// "\I<target>" in front of line i.
std::vector<std::string> Lines(int count, const std::vector<std::pair<int, int>>& links = {})
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string shown = i % 25 == 0 ? "titel " + std::to_string(i / 25 + 1) : "rij " + std::to_string(i);
        for (const auto& [line, target] : links)
            if (line == i)
                shown = "\\I" + std::to_string(target) + " " + shown;
        lines.push_back(ScrambleHelpLine(shown, static_cast<std::uint32_t>(i)));
    }
    return lines;
}

// The window, shown and painted, on page 1.
struct TShownForm {
    TinfoForm Form;
    TShownForm(int cellSize, std::vector<std::string> lines) : Form(cellSize, std::move(lines))
    {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Form.helpbox->repaint();
    }
    QImage& Image() { return Form.helpbox->Image(); }
    // A pixel inside the box that no page of these tests draws on.
    void SetMarker() { Image().setPixel(Image().width() - 15, Image().height() - 15, Marker); }
    bool MarkerThere() { return Image().pixel(Image().width() - 15, Image().height() - 15) == Marker; }
};

// Qt drops a move to where the pointer already is (say, where the last test left it), so
// this always moves twice, within one row.
void MoveMouse(QWidget* widget, QPoint p)
{
    QTest::mouseMove(widget, p + QPoint(1, 0));
    QTest::mouseMove(widget, p);
}

bool BoxIsEmpty(const QImage& image)
{
    for (int y = 10; y < image.height() - 10; ++y)
        for (int x = 10; x < image.width() - 10; ++x)
            if (image.pixel(x, y) != Page)
                return false;
    return true;
}

TEST(HelpWindow, LaysItselfOutFromTheCellSize)
{
    const struct {
        int c;
        QRect subTitle, helpbox, pageNr, page1;
        QSize client;
        int titleFont;
    } cases[] = {
        {40, {10, 5, 400, 24}, {10, 39, 520, 360}, {500, 5, 30, 24}, {456, 5, 24, 24}, {550, 419}, 20},
        {50, {10, 5, 500, 30}, {10, 47, 650, 450}, {623, 5, 37, 30}, {568, 5, 30, 30}, {685, 522}, 25},
        {60, {10, 5, 600, 36}, {10, 56, 780, 540}, {745, 5, 45, 36}, {679, 5, 36, 36}, {820, 626}, 30},
    };
    for (const auto& c : cases) {
        TinfoForm form(c.c, Lines(30));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("SUDOKU - help / informatie"));
        EXPECT_EQ(form.subTitle->geometry(), c.subTitle) << c.c;
        EXPECT_EQ(form.helpbox->geometry(), c.helpbox) << c.c;
        EXPECT_EQ(form.pageNrDisplay->geometry(), c.pageNr) << c.c;
        EXPECT_EQ(form.page1Btn->geometry(), c.page1) << c.c;
        EXPECT_EQ(form.size(), c.client) << c.c;
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
        const int titleHeight = QFontMetrics(form.subTitle->font()).height();
        EXPECT_LE(titleHeight, c.titleFont) << c.c;
        EXPECT_GE(titleHeight, c.titleFont - 3) << c.c;
        EXPECT_TRUE(form.subTitle->font().bold());
        EXPECT_EQ(form.page1Btn->text(), QStringLiteral("1"));
        EXPECT_EQ(form.page1Btn->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(form.Timer1->interval(), 500);
        EXPECT_FALSE(form.Timer1->isActive());
        EXPECT_EQ(form.RenderState().Heights.NormalHeight, c.c * 33 / 100);
    }
}

TEST(HelpWindow, CountsPagesAsLinesDiv25PlusOne)
{
    EXPECT_EQ(TinfoForm(50, Lines(60)).HelpPageCount(), 3);
    EXPECT_EQ(TinfoForm(50, Lines(50)).HelpPageCount(), 3);
    EXPECT_EQ(TinfoForm(50, Lines(24)).HelpPageCount(), 1);
    EXPECT_EQ(TinfoForm(50).HelpPageCount(), static_cast<int>(HelpLines.size() / 25 + 1));
}

TEST(HelpWindow, DrawsTheTitleTheBevelAndTheRows)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the help window");
    TShownForm shown(50, Lines(60));
    const QImage& image = shown.Image();
    const int w = image.width(), h = image.height();
    EXPECT_EQ(shown.Form.subTitle->text(), QStringLiteral("titel 1"));
    EXPECT_EQ(shown.Form.pageNrDisplay->text(), QStringLiteral("1"));
    // A sunken bevel three pixels wide: black on top and left, light grey at bottom and right.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(image.pixel(w / 2, i), 0xFF000000u) << i;
        EXPECT_EQ(image.pixel(i, h / 2), 0xFF000000u) << i;
        EXPECT_EQ(image.pixel(w / 2, h - 1 - i), 0xFFF0F0F0u) << i;
        EXPECT_EQ(image.pixel(w - 1 - i, h / 2), 0xFFF0F0F0u) << i;
    }
    EXPECT_EQ(image.pixel(w - 1, 0), 0xFF000000u) << "the top edge runs into the top-right corner";
    EXPECT_EQ(image.pixel(0, h - 1), 0xFFF0F0F0u) << "the left edge stops short of the bottom-left corner";
    EXPECT_EQ(image.pixel(3, 3), Page);

    // Body row 1 (y 16..31) holds text, the area below the 24th row none.
    bool ink = false;
    for (int y = 16; y < 32; ++y)
        for (int x = 10; x < 80; ++x)
            ink = ink || image.pixel(x, y) != Page;
    EXPECT_TRUE(ink);
}

// A title line that looks like markup is shown character for character.
TEST(HelpWindow, TheTitleIsShownAsItStandsAlsoWhenItLooksLikeMarkup)
{
    const std::string title = "<b>vet</b> &amp; <i>schuin</i>";
    TShownForm shown(50, {ScrambleHelpLine(title, 0), ScrambleHelpLine("rij", 1)});
    const QString expected = QString::fromLatin1(title.c_str());
    ASSERT_TRUE(Qt::mightBeRichText(expected)) << "the case this test is about";
    EXPECT_EQ(shown.Form.subTitle->text(), expected);
    EXPECT_EQ(shown.Form.subTitle->textFormat(), Qt::PlainText);
    // Drawn as plain text, the markup takes room of its own.
    QLabel plain;
    plain.setFont(shown.Form.subTitle->font());
    plain.setTextFormat(Qt::PlainText);
    plain.setText(expected);
    EXPECT_EQ(shown.Form.subTitle->sizeHint().width(), plain.sizeHint().width());
}

TEST(HelpWindow, PageKeysStopAtTheEndsWithoutDrawing)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the help window");
    TShownForm shown(50, Lines(60));
    TinfoForm& form = shown.Form;

    shown.SetMarker();
    QTest::keyClick(&form, Qt::Key_PageUp);
    EXPECT_EQ(form.HelpPage(), 1);
    EXPECT_TRUE(shown.MarkerThere()) << "Page Up on page 1 must draw nothing";

    QTest::keyClick(&form, Qt::Key_PageDown);
    QTest::keyClick(&form, Qt::Key_PageDown);
    EXPECT_EQ(form.HelpPage(), 3);
    EXPECT_EQ(form.pageNrDisplay->text(), QStringLiteral("3"));
    EXPECT_EQ(form.subTitle->text(), QStringLiteral("titel 3"));

    shown.SetMarker();
    QTest::keyClick(&form, Qt::Key_PageDown);
    EXPECT_EQ(form.HelpPage(), 3);
    EXPECT_TRUE(shown.MarkerThere()) << "Page Down on the last page must draw nothing";

    QTest::keyClick(&form, Qt::Key_PageUp);
    EXPECT_EQ(form.HelpPage(), 2);
    EXPECT_FALSE(shown.MarkerThere());
}

TEST(HelpWindow, FiftyLinesEndWithAnEmptyPageUnderTheTitleOfPageTwo)
{
    TShownForm shown(50, Lines(50));
    shown.Form.TurnPage(1);
    shown.Form.TurnPage(1);
    EXPECT_EQ(shown.Form.HelpPage(), 3);
    EXPECT_EQ(shown.Form.pageNrDisplay->text(), QStringLiteral("3"));
    EXPECT_EQ(shown.Form.subTitle->text(), QStringLiteral("titel 2"));
    EXPECT_TRUE(BoxIsEmpty(shown.Image()));
}

TEST(HelpWindow, HomeAndButtonOneRedrawPageOneEvenWhenShown)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the help window");
    TShownForm shown(50, Lines(60));
    TinfoForm& form = shown.Form;

    shown.SetMarker();
    QTest::keyClick(&form, Qt::Key_Home);
    EXPECT_EQ(form.HelpPage(), 1);
    EXPECT_FALSE(shown.MarkerThere()) << "Home on page 1 redraws it";

    shown.SetMarker();
    QTest::mouseClick(form.page1Btn, Qt::LeftButton);
    EXPECT_FALSE(shown.MarkerThere()) << "\"1\" on page 1 redraws it";

    form.TurnPage(1);
    form.TurnPage(1);
    QTest::mouseClick(form.page1Btn, Qt::LeftButton);
    EXPECT_EQ(form.HelpPage(), 1);
    EXPECT_EQ(form.pageNrDisplay->text(), QStringLiteral("1"));
    EXPECT_EQ(form.subTitle->text(), QStringLiteral("titel 1"));
}

TEST(HelpWindow, ClicksOnThePageNumberTurnAndHoldingRepeats)
{
    TShownForm shown(50, Lines(100));  // 5 pages
    TinfoForm& form = shown.Form;
    QLabel* number = form.pageNrDisplay;

    QTest::mouseClick(number, Qt::LeftButton);
    EXPECT_EQ(form.HelpPage(), 2);
    QTest::mouseClick(number, Qt::MiddleButton);
    EXPECT_EQ(form.HelpPage(), 3);
    QTest::mouseClick(number, Qt::RightButton);
    EXPECT_EQ(form.HelpPage(), 2);
    EXPECT_FALSE(form.Timer1->isActive()) << "the release stops the repeat";

    // Held: one page at once, then one per tick of the 500 ms timer, in the last direction.
    QTest::mousePress(number, Qt::LeftButton);
    EXPECT_EQ(form.HelpPage(), 3);
    EXPECT_TRUE(form.Timer1->isActive());
    form.Timer1Timer();
    form.Timer1Timer();
    EXPECT_EQ(form.HelpPage(), 5);
    shown.SetMarker();
    form.Timer1Timer();
    EXPECT_EQ(form.HelpPage(), 5) << "the repeat stops at the last page";
    EXPECT_TRUE(shown.MarkerThere());
    QTest::mouseRelease(number, Qt::LeftButton);
    EXPECT_FALSE(form.Timer1->isActive());

    QTest::mousePress(number, Qt::RightButton);
    form.Timer1Timer();
    EXPECT_EQ(form.HelpPage(), 3) << "held right: back";
    QTest::mouseRelease(number, Qt::RightButton);
}

TEST(HelpWindow, TheTimerReallyRepeats)
{
    TShownForm shown(50, Lines(100));
    QTest::mousePress(shown.Form.pageNrDisplay, Qt::LeftButton);
    EXPECT_EQ(shown.Form.HelpPage(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.Form.HelpPage() >= 3; }, 5000));
    QTest::mouseRelease(shown.Form.pageNrDisplay, Qt::LeftButton);
}

TEST(HelpWindow, LinkRowsLightUpUnderTheMouseAndComeBackExactly)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the help window");
    // Cell size 50: rows are 16 pixels; row 5 (y 80..95) links to page 3, row 6 to page 2.
    TShownForm shown(50, Lines(60, {{5, 3}, {6, 2}}));
    TinfoForm& form = shown.Form;
    const QImage before = shown.Image().copy();
    const int w = before.width();

    MoveMouse(form.helpbox, QPoint(100, 85));
    ASSERT_EQ(form.HoverRow(), 5);
    const QImage lit = shown.Image().copy();
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < w; ++x) {
            const bool inBand = y >= 80 && y < 96 && x >= 10 && x < w - 10;
            const QRgb expected = inBand ? (0xFF0000A0u | ~before.pixel(x, y)) | 0xFF000000u : before.pixel(x, y);
            ASSERT_EQ(lit.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(lit.pixel(12, 81), 0xFF0F0FBFu) << "page background becomes dark blue";

    MoveMouse(form.helpbox, QPoint(100, 100));
    EXPECT_EQ(form.HoverRow(), 6);
    EXPECT_EQ(shown.Image().copy(0, 80, w, 16), before.copy(0, 80, w, 16)) << "row 5 exactly as before";
    EXPECT_NE(shown.Image().copy(0, 96, w, 16), before.copy(0, 96, w, 16));

    MoveMouse(form.helpbox, QPoint(100, 130));  // row 8: no link
    EXPECT_EQ(form.HoverRow(), 0);
    EXPECT_EQ(shown.Image(), before);

    MoveMouse(form.helpbox, QPoint(100, 5));  // the margin above row 1
    EXPECT_EQ(form.HoverRow(), 0);
}

TEST(HelpWindow, ClickingALitRowFollowsItsLink)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the help window");
    TShownForm shown(50, Lines(60, {{5, 3}}));
    TinfoForm& form = shown.Form;

    shown.SetMarker();
    QTest::mouseClick(form.helpbox, Qt::LeftButton, {}, QPoint(100, 130));
    EXPECT_EQ(form.HelpPage(), 1) << "a click where no row is lit does nothing";
    EXPECT_TRUE(shown.MarkerThere());

    MoveMouse(form.helpbox, QPoint(100, 85));
    QTest::mouseClick(form.helpbox, Qt::RightButton, {}, QPoint(100, 85));
    EXPECT_EQ(form.HelpPage(), 3);
    EXPECT_EQ(form.pageNrDisplay->text(), QStringLiteral("3"));
    EXPECT_EQ(form.subTitle->text(), QStringLiteral("titel 3"));
    EXPECT_EQ(form.HoverRow(), 0) << "a new page lights no row";
}

TEST(HelpWindow, ALinkBeyondTheLastPageShowsAnEmptyPage)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the help window");
    TShownForm shown(50, Lines(60, {{3, 9}}));
    TinfoForm& form = shown.Form;
    MoveMouse(form.helpbox, QPoint(100, 3 * 16 + 2));
    QTest::mouseClick(form.helpbox, Qt::LeftButton, {}, QPoint(100, 3 * 16 + 2));
    EXPECT_EQ(form.HelpPage(), 9);
    EXPECT_EQ(form.pageNrDisplay->text(), QStringLiteral("9"));
    EXPECT_EQ(form.subTitle->text(), QStringLiteral("titel 1"));
    EXPECT_TRUE(BoxIsEmpty(shown.Image()));

    QTest::keyClick(&form, Qt::Key_PageDown);
    EXPECT_EQ(form.HelpPage(), 9);
    QTest::keyClick(&form, Qt::Key_PageUp);
    EXPECT_EQ(form.HelpPage(), 8);
}

TEST(HelpWindow, OpensModallyAtPageOneBesideTheMainWindowAndEscCloses)
{
    TinfoForm form(40, Lines(60));
    struct {
        bool visible = false, modal = false;
        QPoint pos;
        int page = 0;
        QString number;
    } seen;
    const auto lookAndLeave = [&](bool holdPageNumber) {
        QTimer::singleShot(0, &form, [&, holdPageNumber] {
            seen.visible = form.isVisible();
            seen.modal = form.isModal();
            seen.pos = form.pos();
            seen.page = form.HelpPage();
            seen.number = form.pageNrDisplay->text();
            form.TurnPage(1);
            form.TurnPage(1);
            if (holdPageNumber)
                QTest::mousePress(form.pageNrDisplay, Qt::LeftButton);
            QTest::keyClick(&form, Qt::Key_Escape);
        });
    };

    lookAndLeave(false);
    EXPECT_EQ(form.ShowHelpWindow(QPoint(100, 60)), QDialog::Accepted);
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.pos, QPoint(120, 80));
    EXPECT_EQ(seen.page, 1);
    EXPECT_FALSE(form.isVisible());

    // Left on page 3 with the button held on the page number: opens on page 1 again, and
    // the repeat does not outlive the window.
    lookAndLeave(true);
    EXPECT_EQ(form.ShowHelpWindow(QPoint(0, 0)), QDialog::Accepted);
    EXPECT_EQ(seen.page, 1);
    EXPECT_EQ(seen.number, QStringLiteral("1"));
    EXPECT_EQ(seen.pos, QPoint(20, 20));
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.HelpPage(), 3);
    // The user lets go of the button at last; the window is gone, so nothing turns.
    QTest::mouseRelease(form.pageNrDisplay, Qt::LeftButton);
    EXPECT_EQ(form.HelpPage(), 3);
}

// ---- the program's own help text -------------------------------------------------------------

// Records where each character goes while drawing on a real image.
class TMeasuringCanvas : public THelpImageCanvas {
public:
    using THelpImageCanvas::THelpImageCanvas;
    std::vector<int> Lefts, Rights;
    int Right = 0;
    void DrawChar(int x, int y, unsigned char ch) override
    {
        Lefts.push_back(x);
        Rights.push_back(x + CharWidth(ch));
        Right = std::max(Right, Rights.back());
        THelpImageCanvas::DrawChar(x, y, ch);
    }
};

// Index (among the drawn characters) of the character that follows each \T of a row.
std::vector<std::size_t> CharsAfterTabs(const std::string& shown)
{
    std::vector<std::size_t> after;
    std::size_t drawn = 0;
    bool escape = false;
    for (char c : shown) {
        if (c == '\\') {
            escape = true;
        } else if (escape) {
            escape = false;
            if (c == 'T' || c == 't')
                after.push_back(drawn);
        } else {
            ++drawn;
        }
    }
    return after;
}

TEST(ProgramHelpText, EveryRowFitsTheBoxAndTabColumnsHoldAtEveryCellSize)
{
    constexpr int MinColumnGap = 6;  // pixels between a column's text and the next tab stop
    const std::vector<std::string> lines(HelpLines.begin(), HelpLines.end());
    std::vector<std::vector<int>> leftsAt40;
    for (int c : {40, 50, 60}) {
        QImage image(13 * c, 9 * c, QImage::Format_RGB32);
        THelpRenderState state;
        state.Heights = HelpFontHeightsFor(c);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i % 25 == 0)
                continue;
            state.HelpLineIndex = static_cast<int>(i % 25);
            int right = 0;
            std::vector<int> lefts, rights;
            {
                TMeasuringCanvas canvas(image);
                RenderHelpLine(state, canvas, lines[i]);
                right = canvas.Right;
                lefts = canvas.Lefts;
                rights = canvas.Rights;
            }
            const std::string shown = DescrambleHelpLine(lines[i]);
            EXPECT_LE(right, image.width() - 10)
                << "page " << i / 25 + 1 << " row " << i % 25 << " is too wide at cell size " << c << ": " << shown;
            for (std::size_t k : CharsAfterTabs(shown)) {
                if (k > 0 && k < lefts.size()) {
                    EXPECT_GE(lefts[k] - rights[k - 1], MinColumnGap)
                        << "page " << i / 25 + 1 << " row " << i % 25 << ": the column before a tab runs up to it at cell size "
                        << c << ": " << shown;
                }
            }
            if (c == 40) {
                leftsAt40.push_back(lefts);
                continue;
            }
            const std::vector<int>& at40 = leftsAt40[i - i / 25 - 1];
            for (std::size_t k : CharsAfterTabs(shown)) {
                if (k < lefts.size()) {
                    EXPECT_EQ(lefts[k], at40[k]) << "page " << i / 25 + 1 << " row " << i % 25
                                                 << ": a tab lands on another stop at cell size " << c << ": " << shown;
                }
            }
        }
    }
}

}  // namespace
