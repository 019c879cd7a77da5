// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a whole: where every element stands for the three cell sizes, what the
// button arrays write and say, and the game played through the window's own events.

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/Form1Parts.h"
#include "support/GameTestAccess.h"
#include "support/Boards.h"
#include "ui/BoardView.h"
#include "canvas/FontHeight.h"
#include "ui/KeyMap.h"
#include "ui/LinkLabel.h"
#include "ui/Unit1.h"
#include "support/LayoutTable.h"
#include "support/PixelRatio.h"

namespace {

// Colours as QImage stores them (0xRRGGBB), written from the program's $00BBGGRR values.
constexpr QRgb Rgb(std::uint32_t bbggrr)
{
    // The low byte (red in the program's order) moves up to bits 16-23, green stays and the high
    // byte (blue) moves down. Rgb(0x00C0FF) gives 0xFFC000: red FF, green C0, blue 00. The alpha
    // byte stays 0, so the results compare only with pixels whose alpha has been masked off.
    return ((bbggrr & 0xFF) << 16) | (bbggrr & 0xFF00) | ((bbggrr >> 16) & 0xFF);
}
constexpr QRgb Black = 0, Yellow = Rgb(0x00FFFF), Amber = Rgb(0x00C0FF), SlotFace = Rgb(0xF0F0F0);
constexpr QRgb Navy = Rgb(0x800000);

// QImage::pixel returns an opaque pixel with alpha 0xFF, so the mask is needed before a comparison
// with the constants above, which carry no alpha. Without it even a black pixel, 0xFF000000, would
// differ from Black.
QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
QRgb Px(const QImage& image, QPoint p) { return Px(image, p.x(), p.y()); }

// All three channels must be under 100, so the darker grey pixels at the edges of smoothed text
// count along with pure black. Navy does not count, because its blue is 128.
bool IsDark(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A shown main window and the pointer, keys and clock of a user.
struct Window {
    // The form is shown before anything else because the pointer events go through its window
    // handle. The waits use EXPECT, since gtest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    explicit Window(int c) : form(c)
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        // The pointer starts on the window, over no control. Qt drops a move to where the pointer
        // already is, which the previous window may have left it at: two moves make sure.
        MoveTo(QPoint(3, form.height() - 3));
        MoveTo(QPoint(2, form.height() - 2));
    }

    TGame& game() { return form.Game(); }

    void MoveTo(QPoint p)  // window coordinates
    {
        // Click() takes no position of its own: it presses where the last move ended. Moves
        // therefore have to go through MoveTo, or a later click lands on the old spot.
        pos = p;
        QTest::mouseMove(form.windowHandle(), p);
    }
    void MoveTo(QWidget* w, QPoint p) { MoveTo(w->mapTo(&form, p)); }
    void Click(Qt::MouseButton b = Qt::LeftButton)
    {
        // Press and release go to the window, not to a chosen widget, so Qt finds the control
        // under the pointer itself. A control that is hidden or covered does not get the click,
        // just as with a real mouse.
        QTest::mousePress(form.windowHandle(), b, {}, pos);
        QTest::mouseRelease(form.windowHandle(), b, {}, pos);
    }
    void HoverBtn(TWexArrayBtn* bar, int n) { MoveTo(bar, bar->GetBtnRect(n).center()); }
    void ClickBtn(TWexArrayBtn* bar, int n)
    {
        // The pointer stays on the button after the click. A test that wants the hover text of
        // that same button again must first move away, since a move to the same place is dropped.
        HoverBtn(bar, n);
        Click();
    }
    void ClickCell(int x, int y)
    {
        // Columns and rows count from 1. CellRect is in the board's own coordinates, and MoveTo
        // maps the centre to the window.
        MoveTo(Parts(form).PaintBox1, Parts(form).PaintBox1->CellRect(x, y).center());
        Click();
    }
    // Types a puzzle statement in entry mode from (1, 1): a digit for each given cell, a blank
    // (which moves on) for each empty one.
    void TypePuzzle(const std::array<std::string_view, 9>& rows)
    {
        // The click puts the game in entry mode with the cursor on (1, 1); the 81 keys then follow
        // in reading order, each moving the cursor one cell on. The rows must be 9 characters
        // long, or everything after a short row lands in the wrong cells.
        ClickBtn(Parts(form).WexArrayBtn1, cbEnter);
        for (const std::string_view row : rows)
            for (const char ch : row)
                QTest::keyClick(&form, ch == '.' ? ' ' : ch);
    }
    QString StatusText() const { return Parts(form).StaticText1->text(); }
    TColor StatusColor() { return form.Status().TextColor(); }
    // This renders the form and its children afresh into an image, so it tells what they would
    // paint, not what is on the screen at that moment.
    QImage Shown() { return form.grab().toImage(); }

    TForm1 form;
    QPoint pos;
};

// ---------------------------------------------------------------------------------------------

TEST(MainWindow, StartsWithTheWelcomeTextInBlackOnPaleGreen)
{
    Window w(50);
    TForm1& form = w.form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zifferon"));
    EXPECT_EQ(Parts(form).StaticText1->text(), QStringLiteral("welkom bij de Zifferon"));
    EXPECT_EQ(form.Status().TextColor(), 0x000000u);

    const QImage line = Parts(form).StaticText1->grab().toImage();
    // Inside the sunken border the background is $E0FFE0: red E0, green FF, blue E0.
    EXPECT_EQ(Px(line, line.width() - 5, line.height() / 2), qRgb(0xE0, 0xFF, 0xE0) & 0xFFFFFF);
    bool black = false;
    for (int y = 0; y < line.height(); ++y)
        for (int x = 0; x < line.width(); ++x)
            black = black || Px(line, x, y) == Black;
    EXPECT_TRUE(black) << "no black text pixel";

    for (int n = 0; n < AidBtnCount; ++n)
        EXPECT_EQ(Parts(form).WexArrayBtn2->GetBtnStatus(n), stHidden) << n;
    for (int n = 0; n < CommandBtnCount; ++n)
        EXPECT_EQ(Parts(form).WexArrayBtn1->GetBtnStatus(n), stFlat) << n;
    EXPECT_EQ(w.game().GameState(), gsIdle);
    EXPECT_FALSE(Parts(form).Timer1->isActive());
    // 333 ms is the interval at the start; a timed fill run changes it to 500, as the solving test
    // checks.
    EXPECT_EQ(Parts(form).Timer1->interval(), 333);
}

// A long command writes its "please wait" first: the text must be on the screen before the
// command goes on, without waiting for the event loop.
TEST(MainWindow, TheStatusLineIsShownAtOnce)
{
    Window w(50);
    // Paint events left over from showing the window are handled here, before the text changes.
    // From the next line on the test runs no event loop, so red pixels can only come from a
    // repaint made within ShowStatus.
    QCoreApplication::processEvents();
    w.form.Status().ShowStatus(scError, "even geduld a.u.b");
    const QRect line = Parts(w.form).StaticText1->geometry();
    // The screen itself is read. form.grab() would paint the label anew and so find the red text
    // even if it had never reached the screen.
    const QImage screen = w.form.screen()->grabWindow(w.form.winId()).toImage();
    int red = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            red += Px(screen, x, y) == Rgb(0x0000FF);
    EXPECT_GT(red, 10);
}

TEST(MainWindow, CellSizeFollowsTheScreenWidth)
{
    // Of the widths tried, only exactly 1024 gives 50: one pixel less gives 40 and one more gives
    // 60. The pairs around 1024 catch a comparison that is off by one.
    EXPECT_EQ(CellSizeForScreenWidth(800), 40);
    EXPECT_EQ(CellSizeForScreenWidth(1023), 40);
    EXPECT_EQ(CellSizeForScreenWidth(1024), 50);
    EXPECT_EQ(CellSizeForScreenWidth(1025), 60);
    EXPECT_EQ(CellSizeForScreenWidth(1920), 60);
}

// ---- the layout ------------------------------------------------------------------------------

class MainLayout : public testing::TestWithParam<LayoutCase> {};

// A font of this character-cell height: the tallest Arial that is not taller.
void ExpectFontHeight(const QFont& font, int want, const char* what)
{
    // The height depends on the font installed, and not every pixel height can be had. Up to 2
    // pixels short is accepted, but never a taller font: for 20 wanted, 18, 19 and 20 pass.
    const int h = QFontMetrics(font).height();
    EXPECT_LE(h, want) << what;
    EXPECT_GE(h, want - 2) << what;
}

TEST_P(MainLayout, EveryElementStandsWhereTheCellSizeSays)
{
    const LayoutCase& t = GetParam();
    // The form is never shown here, so the places checked below must be set by the constructor,
    // without help from show or resize events.
    TForm1 form(t.c);
    EXPECT_EQ(form.size(), QSize(t.clientW, t.clientH));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, so these
    // positions need no second layout.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    const TWexArrayBtn& bar = *Parts(form).WexArrayBtn1;
    EXPECT_EQ(bar.geometry(), QRect(10, 10, t.cmdBarW, t.cmdBtnH));
    EXPECT_EQ(QSize(bar.BtnWidth(), bar.BtnHeight()), QSize(t.cmdBtnW, t.cmdBtnH));
    // QSize serves only as a pair here: rows first, then columns.
    EXPECT_EQ(QSize(bar.Rows(), bar.Columns()), QSize(1, 8));
    EXPECT_EQ(bar.BtnShape(), bsFlat);
    EXPECT_EQ(bar.Border(), 0);
    EXPECT_EQ(bar.BtnSpacing(), 5);
    EXPECT_EQ(bar.BtnEdge(), 1);

    const QRect board(t.boardLeft, t.boardTop, t.boardSize, t.boardSize);
    EXPECT_EQ(Parts(form).PaintBox1->geometry(), board);
    EXPECT_EQ(Parts(form).StaticText1->geometry(), QRect(t.boardLeft, t.statusTop, t.boardSize, t.statusH));
    ExpectFontHeight(Parts(form).StaticText1->font(), t.statusFont, "status line");

    const TWexArrayBtn& aids = *Parts(form).WexArrayBtn2;
    EXPECT_EQ(aids.geometry(), QRect(t.aidLeft, t.boardTop, t.aidBtnW, t.aidH));
    EXPECT_EQ(QSize(aids.BtnWidth(), aids.BtnHeight()), QSize(t.aidBtnW, t.aidBtnH));
    EXPECT_EQ(QSize(aids.Rows(), aids.Columns()), QSize(6, 1));

    const TWexArrayBtn& slotBar = *Parts(form).WexArrayBtn3;
    EXPECT_EQ(slotBar.geometry(), QRect(t.aidLeft, t.slotsTop, t.slotsW, t.slotsH));
    EXPECT_EQ(slotBar.geometry().bottom(), board.bottom());
    EXPECT_EQ(slotBar.BtnShape(), bs3D);
    EXPECT_EQ(slotBar.BtnEdge(), 2);

    // The print controls stand where the cell size says, wider only where their caption needs it.
    const auto place = [&](QAbstractButton* control, const QRect& published) {
        // Left, top and height are fixed; only the width may grow to the right. With 80 in the
        // table and a caption that needs 95 the control must be 95 wide; with a caption that needs
        // 60 it stays 80.
        const int width = std::max(published.width(), RequiredCaptionWidth(control));
        EXPECT_EQ(control->geometry(), QRect(published.topLeft(), QSize(width, published.height())))
            << control->text().toStdString();
    };
    place(Parts(form).optionsbox, QRect(t.optLeft, t.slotsTop, t.optW, t.optH));
    ExpectFontHeight(Parts(form).optionsbox->font(), t.optFont, "optionsbox");
    place(Parts(form).printbtn, QRect(t.optLeft, t.printTop, t.printW, t.printH));
    ExpectFontHeight(Parts(form).printbtn->font(), t.printFont, "printbtn");
    place(Parts(form).erasebtn, QRect(t.optLeft, t.eraseTop, t.printW, t.printH));
    ExpectFontHeight(Parts(form).erasebtn->font(), t.printFont, "erasebtn");
    place(Parts(form).setupbtn, QRect(t.optLeft, t.setupTop, t.setupW, t.setupH));
    ExpectFontHeight(Parts(form).setupbtn->font(), t.printFont, "setupbtn");

    // The right-hand column, measured from its fonts and the logo.
    const QRect label1 = Parts(form).Label1->geometry(), image = Parts(form).Image1->geometry();
    const QRect wexmoor = Parts(form).wexmoorlabel->geometry();
    ExpectFontHeight(Parts(form).Label1->font(), t.label1Font, "Label1");
    EXPECT_EQ(label1.height(), QFontMetrics(Parts(form).Label1->font()).height());
    EXPECT_EQ(label1.width(), QFontMetrics(Parts(form).Label1->font()).horizontalAdvance(Parts(form).Label1->text()));
    // This column is measured from the bottom up, then down again: Label1 ends 10 above the slot
    // buttons, the logo is placed from Label1's top, and wexmoorlabel from the logo's lower edge.
    // With slotsTop 300 and a label 16 high, Label1 starts at 274. A change in the height of
    // Label1's font therefore moves all three.
    EXPECT_EQ(label1.topLeft(), QPoint(t.aidLeft, t.slotsTop - label1.height() - 10));
    EXPECT_EQ(image, QRect(t.aidLeft, label1.top() - t.imageAboveLabel1, 125, 30));
    ExpectFontHeight(Parts(form).wexmoorlabel->font(), t.wexmoorFont, "wexmoorlabel");
    EXPECT_TRUE(Parts(form).wexmoorlabel->font().underline());
    EXPECT_EQ(wexmoor.topLeft(), QPoint(t.aidLeft, image.top() + 30 + t.wexmoorGap));
    EXPECT_EQ(wexmoor.height(), QFontMetrics(Parts(form).wexmoorlabel->font()).height());

    // From the top down without overlap; the print controls right of the slot buttons.
    EXPECT_LT(aids.geometry().bottom(), image.top());
    EXPECT_LT(image.bottom(), wexmoor.top());
    EXPECT_LT(wexmoor.bottom(), label1.top());
    EXPECT_LT(label1.bottom(), slotBar.geometry().top());
    EXPECT_GT(Parts(form).optionsbox->x(), slotBar.geometry().right());
    EXPECT_LE(Parts(form).setupbtn->geometry().right(), form.width());
}

// The cell size becomes the test's suffix, such as "c50", so that a failure names its layout.
// gtest wants these suffixes unique and made of letters, digits and underscores, so two cases may
// not have the same cell size.
INSTANTIATE_TEST_SUITE_P(CellSizes, MainLayout, testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return "c" + std::to_string(info.param.c); });

TEST(MainWindow, FramesTheBoardAndDrawsTheLogoTransparent)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the main window");
    Window w(50);
    const QImage shown = w.Shown();
    const QRect b = Parts(w.form).PaintBox1->geometry();
    // These are the first column and row outside the board, one more than QRect::right() and
    // bottom() would give.
    const int right = b.x() + b.width(), bottom = b.y() + b.height();
    // The frame is 2 pixels thick and lies outside the board: columns x - 2 and x - 1 on the left,
    // right and right + 1 on the other side. Black at the left and top and yellow at the right and
    // bottom are sampled 100 pixels along each side, away from the corners.
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(Px(shown, b.x() - 2 + i, b.y() + 100), Black) << i;
        EXPECT_EQ(Px(shown, b.x() + 100, b.y() - 2 + i), Black) << i;
        EXPECT_EQ(Px(shown, right + i, b.y() + 100), Yellow) << i;
        EXPECT_EQ(Px(shown, b.x() + 100, bottom + i), Yellow) << i;
    }

    // The logo's black shows the window's background; its name is written in navy.
    const QRect logo = Parts(w.form).Image1->geometry();
    // The background is sampled 3 pixels left of the logo instead of being written as a constant,
    // since it may differ with the platform's style.
    const QRgb face = Px(shown, logo.left() - 3, logo.top());
    EXPECT_EQ(Px(shown, logo.topLeft()), face);
    EXPECT_EQ(Px(shown, logo.right(), logo.bottom()), face);
    int navy = 0, black = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x) {
            navy += Px(shown, x, y) == Navy;
            black += Px(shown, x, y) == Black;
        }
    EXPECT_GT(navy, 50);
    EXPECT_EQ(black, 0);
}

// ---- captions and hover texts ----------------------------------------------------------------

// The rows and columns of the dark (text) pixels inside a button's outline.
struct TextExtent {
    int pixels = 0;
    // The bounds start inside out, so that the first dark pixel sets all four. When no pixel is
    // found they keep these values, which is why callers check the pixel count before using them.
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
    std::vector<int> rows;
};

TextExtent DarkPixels(TWexArrayBtn* bar, int n)
{
    const QImage image = bar->grab().toImage();
    // Three pixels are cut from each side so that the outline is not counted as text. All results
    // are in the bar's coordinates, not the button's, and compare directly with GetBtnRect.
    const QRect r = bar->GetBtnRect(n).adjusted(3, 3, -3, -3);
    TextExtent e;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (IsDark(Px(image, x, y))) {
                ++e.pixels;
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                // Rows are scanned from top to bottom, so a look at the last entry is enough to
                // keep each row once and in ascending order.
                if (e.rows.empty() || e.rows.back() != y)
                    e.rows.push_back(y);
            }
    return e;
}

TEST(MainWindow, CommandCaptionsStandCentredInOneOrTwoLinesAndTurnBoldUnderThePointer)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the main window");
    Window w(50);
    TWexArrayBtn* bar = Parts(w.form).WexArrayBtn1;
    const int h = bar->BtnHeight();

    // "zoeken": one line of font height 20, centred both ways.
    const QRect zoeken = bar->GetBtnRect(cbSolve);
    // Taken while the pointer is still off the bar, so this is the regular caption that the bold
    // one is measured against below.
    TextExtent one = DarkPixels(bar, cbSolve);
    ASSERT_GT(one.pixels, 0);
    // The real height of the font is measured, as it can be less than the 20 asked for. The text
    // cell is centred with it: a button 50 high and a cell 20 high put the text in rows 15 to 34
    // of the button.
    const int cell20 = QFontMetrics(FontOfHeight(QStringLiteral("Arial"), 20)).height();
    const int textTop = zoeken.top() + (h - cell20) / 2;
    EXPECT_GE(one.top, textTop);
    EXPECT_LT(one.bottom, textTop + cell20);
    // The 2 pixels of slack allow for the empty space that a font leaves beside the first and last
    // letters.
    EXPECT_NEAR((one.left + one.right) / 2.0, zoeken.center().x(), 2.0);

    // "opgave/invoeren": two lines, from 5 below the top and from the middle down.
    const QRect enter = bar->GetBtnRect(cbEnter);
    const TextExtent two = DarkPixels(bar, cbEnter);
    ASSERT_GT(two.pixels, 0);
    bool upper = false, lower = false;
    for (int y : two.rows) {
        // Each text row must lie from 5 below the top to before h / 2 + 15, and both halves must
        // hold some. For a button 50 high that is rows 5 to 24 for the upper line and 25 to 39 for
        // the lower.
        upper = upper || (y >= enter.top() + 5 && y < enter.top() + h / 2);
        lower = lower || y >= enter.top() + h / 2;
        EXPECT_GE(y, enter.top() + 5);
        EXPECT_LT(y, enter.top() + h / 2 + 15);
    }
    EXPECT_TRUE(upper && lower);

    // Bold while the pointer is on it, regular again when it has gone.
    w.HoverBtn(bar, cbSolve);
    const TextExtent bold = DarkPixels(bar, cbSolve);
    // More than a fifth extra is asked for, so that small differences in smoothing do not pass for
    // bold: 200 regular pixels need at least 241 bold ones.
    EXPECT_GT(bold.pixels, one.pixels + one.pixels / 5);
    w.MoveTo(QPoint(2, w.form.height() - 2));
    EXPECT_EQ(DarkPixels(bar, cbSolve).pixels, one.pixels);
}

TEST(MainWindow, EveryButtonShowsItsHoverTextAndTheRememberedTextComesBack)
{
    Window w(40);
    for (int n = 0; n < CommandBtnCount; ++n) {
        w.HoverBtn(Parts(w.form).WexArrayBtn1, n);
        EXPECT_EQ(w.StatusText(), Q(CommandHoverTexts[n])) << n;
        EXPECT_EQ(w.StatusColor(), 0xB0B0B0u) << n;
    }
    // Straight out of the bar from an up button: the remembered text is back.
    w.MoveTo(QPoint(2, w.form.height() - 2));
    EXPECT_EQ(w.StatusText(), QStringLiteral("welkom bij de Zifferon"));
    EXPECT_EQ(w.StatusColor(), 0x000000u);

    // The aid buttons are hidden at the start, so each is shown by hand before the pointer can
    // hover over it; no puzzle or search is needed for that.
    for (int n = 0; n < AidBtnCount; ++n)
        w.form.ShowBtn(bbAidColumn, n);
    for (int n = 0; n < AidBtnCount; ++n) {
        w.HoverBtn(Parts(w.form).WexArrayBtn2, n);
        EXPECT_EQ(w.StatusText(), Q(AidHoverTexts[n])) << n;
        EXPECT_EQ(w.StatusColor(), 0xB0B0B0u) << n;
    }
    w.MoveTo(QPoint(2, w.form.height() - 2));
    EXPECT_EQ(w.StatusText(), QStringLiteral("welkom bij de Zifferon"));
}

TEST(MainWindow, ClipboardHoverTextSaysPasteOnAnEmptyBoardAndCopyWithADigit)
{
    Window w(50);
    w.HoverBtn(Parts(w.form).WexArrayBtn1, cbClipboard);
    EXPECT_EQ(w.StatusText(), QStringLiteral("nieuwe puzzle van klembord plakken"));

    w.TypePuzzle({"7........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."});
    ASSERT_EQ(w.game().Board().Digit(1, 1), 7);
    // TypePuzzle left the pointer on the enter button, so this is a real move onto the clipboard
    // button and the text is chosen again from the board as it now stands.
    w.HoverBtn(Parts(w.form).WexArrayBtn1, cbClipboard);
    EXPECT_EQ(w.StatusText(), QStringLiteral("puzzle naar klembord kopiëren"));
}

TEST(MainWindow, LeavingTheCommandBarEmptiesOnlyAHoverText)
{
    Window w(50);
    TForm1& form = w.form;
    // The buttons stand 5 apart, so 3 pixels past the last column of button 0 is the middle of the
    // gap. There the pointer is inside the bar but on no button, so leaving tests the bar's own
    // rule and not a button's.
    const QPoint gap = Parts(form).WexArrayBtn1->GetBtnRect(0).topRight() + QPoint(3, 10);  // between buttons 0 and 1

    w.MoveTo(Parts(form).WexArrayBtn1, gap);
    form.Status().ShowStatus(scHover, "iets");
    w.MoveTo(QPoint(2, form.height() - 2));
    EXPECT_EQ(w.StatusText(), QString());

    w.MoveTo(Parts(form).WexArrayBtn1, gap);
    // The same path as above, but with a text of the error kind: it must survive, since the player
    // still has to read it.
    form.Status().ShowStatus(scError, "5 komt al voor in rij 3");
    w.MoveTo(QPoint(2, form.height() - 2));
    EXPECT_EQ(w.StatusText(), QStringLiteral("5 komt al voor in rij 3"));
}

TEST(MainWindow, WebsiteLabelTurnsRedThenBlueAndOpensTheAddressUnlessAJobIsPending)
{
    Window w(50);
    TForm1& form = w.form;
    std::vector<QString> opened;
    // The signal's addresses are collected here, so the number of entries tells how often a click
    // got through.
    QObject::connect(&form, &TForm1::OpenWebAddress, [&](const QString& address) { opened.push_back(address); });
    TLinkLabel* label = Parts(form).wexmoorlabel;
    EXPECT_EQ(label->text(), Q(WebsiteHost));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));

    w.MoveTo(label, QPoint(5, label->height() / 2));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.StatusText(), QStringLiteral("naar Wexmoor website"));
    EXPECT_EQ(w.StatusColor(), 0xB0B0B0u);

    w.Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Q(WebsiteAddress));
    // The job is set directly in the game, without running one. The pointer has not moved, so the
    // second click hits the same label and differs from the first only by the pending job.
    TGameTestAccess::SetTimerJob(w.game(), tjFillHints);
    w.Click();
    EXPECT_EQ(opened.size(), 1u);
    TGameTestAccess::SetTimerJob(w.game(), tjNone);

    w.MoveTo(QPoint(2, form.height() - 2));
    // After the pointer has gone the label is bright blue (255), not the navy (128) it started
    // with.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w.StatusText(), QStringLiteral("welkom bij de Zifferon"));
}

// ---- the print controls ----------------------------------------------------------------------

TEST(MainWindow, SlotButtonsHoldTheBoardAndShowASmallSudokuWhileDown)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the main window");
    Window w(50);
    TForm1& form = w.form;
    TWexArrayBtn* slotBar = Parts(form).WexArrayBtn3;
    EXPECT_EQ(slotBar->toolTip(), QStringLiteral("plaats/wis spel op printer pagina"));
    EXPECT_EQ(Parts(form).optionsbox->toolTip(), QStringLiteral("print de opties"));

    w.TypePuzzle({"9........", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."});
    // Button n belongs to printSlots[n + 1]: button 1 is the lower half of the page and fills
    // printSlots[2].
    w.ClickBtn(slotBar, 1);
    EXPECT_EQ(slotBar->GetBtnStatus(1), stDown);
    EXPECT_EQ(form.printSlots[2].Digit(1, 1), 9);
    EXPECT_EQ(w.StatusText(), QStringLiteral("spel onderaan printpagina toegevoegd"));

    // The face 2 pixels in from the edges; black lines a third of the way across and down.
    const QImage image = slotBar->grab().toImage();
    const QRect up = slotBar->GetBtnRect(0), down = slotBar->GetBtnRect(1);
    // The square is divided by thirds of the button's width, counted from the face 2 pixels in.
    // With a button 94 wide w3 is 31, and the first upright line is 2 pixels thick, in columns 32
    // and 33; column 34 shows the face again.
    const int w3 = slotBar->BtnWidth() / 3;
    EXPECT_EQ(Px(image, up.left() + 2 + w3, up.top() + 5), SlotFace) << "an up slot shows no symbol";
    EXPECT_EQ(Px(image, up.left() + 2, up.top() + 2), SlotFace);
    EXPECT_EQ(Px(image, down.left() + 2 + w3, down.top() + 3), Black);
    EXPECT_EQ(Px(image, down.left() + 2 + w3 - 1, down.top() + 3), Black);
    EXPECT_EQ(Px(image, down.left() + 2 + w3 + 1, down.top() + 3), SlotFace);
    EXPECT_EQ(Px(image, down.left() + 40, down.top() + 2 + 2 * w3), Black);
    int dark = 0;  // the digit 1 in the top-left square
    // The loop stops before column and row 2 + w3 - 1, where the black lines begin, so that only
    // the digit's pixels are counted.
    for (int y = down.top() + 3; y < down.top() + 2 + w3 - 1; ++y)
        for (int x = down.left() + 3; x < down.left() + 2 + w3 - 1; ++x)
            dark += IsDark(Px(image, x, y));
    EXPECT_GT(dark, 3);

    // Erasing does two things that must stay together: the button comes up and the board held in
    // its slot is emptied.
    w.MoveTo(Parts(form).erasebtn, Parts(form).erasebtn->rect().center());
    w.Click();
    EXPECT_EQ(slotBar->GetBtnStatus(1), stFlat);
    EXPECT_EQ(form.printSlots[2].Digit(1, 1), 0);
    EXPECT_EQ(w.StatusText(), QStringLiteral("printer pagina gewist"));
}

TEST(MainWindow, PrintButtonPrintsTheSlotsThatAreDown)
{
    Window w(40);
    TForm1& form = w.form;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    // This check must come before the next line, which asks for the printer and so has it made.
    EXPECT_FALSE(form.pagePrinter.PrinterMade()) << "the shown window has not loaded printing";
    form.pagePrinter.Printer().setOutputFileName(pdf);  // never a real printer in a test

    w.MoveTo(Parts(form).printbtn, Parts(form).printbtn->rect().center());
    w.Click();
    EXPECT_FALSE(QFile::exists(pdf)) << "no slot down, nothing printed";

    // The board is still empty, and an empty board in a slot that is down is printed all the same.
    w.ClickBtn(Parts(form).WexArrayBtn3, 0);
    w.MoveTo(Parts(form).printbtn, Parts(form).printbtn->rect().center());
    w.Click();
    EXPECT_EQ(w.StatusText(), QStringLiteral("Sudoku puzzels naar printer gezonden"));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// ---- the game through the window -------------------------------------------------------------

TEST(MainWindow, KeysReachTheGameBeforeAFocusedControl)
{
    Window w(50);
    TForm1& form = w.form;
    w.ClickBtn(Parts(form).WexArrayBtn1, cbEnter);
    // Six pixels from the left edge is on the box's tick square. The click both ticks it and gives
    // it the focus, which the keys below depend on.
    w.MoveTo(Parts(form).optionsbox, QPoint(6, Parts(form).optionsbox->height() / 2));
    w.Click();
    ASSERT_TRUE(Parts(form).optionsbox->isChecked());
    ASSERT_EQ(QApplication::focusWidget(), Parts(form).optionsbox);

    // The 5 and 3 go to columns 1 and 2, the blank passes over column 3, the 7 goes to column 4
    // and the cursor ends on 5. If the blank reached the focused box instead, it would untick it.
    QTest::keyClicks(Parts(form).optionsbox, "53 7");
    EXPECT_TRUE(Parts(form).optionsbox->isChecked()) << "the blank moved the cursor and did not reach the box";
    EXPECT_EQ(RowsOf(w.game().Board())[0], "53.7.....");
    EXPECT_EQ(w.game().CursorX(), 5);

    Parts(form).printbtn->setFocus();
    // Shift and Ctrl do not keep the arrows from the game. Left goes from column 5 to 4, and Up
    // from row 1 wraps round to row 9; the Down that follows wraps back to row 1.
    QTest::keyClick(Parts(form).printbtn, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&form, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w.game().CursorX(), 4);
    EXPECT_EQ(w.game().CursorY(), 9);
    QTest::keyClick(&form, Qt::Key_Down);
    QTest::keyClick(&form, Qt::Key_Backspace);
    QTest::keyClick(&form, Qt::Key_Backspace);
    QTest::keyClick(Parts(form).optionsbox, Qt::Key_Delete);  // Qt types DEL with it, as X11 does
    // The 3 in column 2 is gone, while the 7 in column 4, where the cursor stood when Backspace
    // was first pressed, is still there.
    EXPECT_EQ(RowsOf(w.game().Board())[0], "5..7.....");

    // While a job is pending the keys go on to the control: the blank ticks the box.
    TGameTestAccess::SetTimerJob(w.game(), tjUndo);
    // The box was ticked, so finding it unticked afterwards shows that the key reached it.
    QTest::keyClick(Parts(form).optionsbox, Qt::Key_Space);
    EXPECT_FALSE(Parts(form).optionsbox->isChecked());
    TGameTestAccess::SetTimerJob(w.game(), tjNone);
}

TEST(MainWindow, AClickOnTheBoardMovesTheCursorFrame)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the main window");
    Window w(40);
    TForm1& form = w.form;
    w.ClickCell(4, 7);
    // A cursor column of 0 means that there is no cursor.
    EXPECT_EQ(w.game().CursorX(), 0) << "idle: clicks are ignored";

    w.ClickBtn(Parts(form).WexArrayBtn1, cbEnter);
    w.ClickCell(4, 7);
    EXPECT_EQ(w.game().CursorX(), 4);
    EXPECT_EQ(w.game().CursorY(), 7);
    const QImage surface = Parts(form).PaintBox1->Surface();
    const QRect cell = Parts(form).PaintBox1->CellRect(4, 7), first = Parts(form).PaintBox1->CellRect(1, 1);
    // The frame is looked for on the cell's top edge, 10 pixels in from its left corner.
    EXPECT_EQ(Px(surface, cell.left() + 10, cell.top()), Amber);
    EXPECT_NE(Px(surface, first.left() + 10, first.top()), Amber) << "the frame left (1, 1)";

    // The closing grid line counts as the last column and row.
    w.MoveTo(Parts(form).PaintBox1, QPoint(9 * 40, 9 * 40));
    w.Click();
    EXPECT_EQ(w.game().CursorX(), 9);
    EXPECT_EQ(w.game().CursorY(), 9);
}

TEST(MainWindow, SearchingShowsTheAidColumnAndTheCandidates)
{
    SKIP_UNLESS_PIXEL_RATIO_1("exact pixels of the main window");
    Window w(50);
    TForm1& form = w.form;
    w.TypePuzzle(EasyPuzzle);
    ASSERT_EQ(RowsOf(w.game().Board()), RowsOf(EasyPuzzle));
    w.ClickBtn(Parts(form).WexArrayBtn1, cbSolve);
    EXPECT_EQ(w.game().GameState(), gsSolving);
    for (int n = 0; n < AidBtnCount; ++n)
        EXPECT_EQ(Parts(form).WexArrayBtn2->GetBtnStatus(n), n == abCandidates || n == abUndo ? stFlat : stHidden) << n;

    w.ClickBtn(Parts(form).WexArrayBtn2, abCandidates);
    EXPECT_TRUE(w.game().CandidatesShown());
    EXPECT_EQ(Parts(form).WexArrayBtn2->GetBtnStatus(abHints), stFlat);
    EXPECT_EQ(Parts(form).WexArrayBtn2->GetBtnStatus(abReduce), stFlat);
    // Cell (3, 1) is empty and now shows small black digits.
    const QRect inner = Parts(form).PaintBox1->InnerCellRect(3, 1);
    int dark = 0;
    for (int y = inner.top(); y < inner.bottom(); ++y)
        for (int x = inner.left(); x < inner.right(); ++x)
            dark += IsDark(Px(Parts(form).PaintBox1->Surface(), x, y));
    EXPECT_GT(dark, 10);

    w.ClickBtn(Parts(form).WexArrayBtn2, abHints);
    EXPECT_EQ(w.StatusColor(), 0x00D000u) << w.StatusText().toStdString();

    // Pressing the command bar hides the column and blanks the candidates.
    w.ClickBtn(Parts(form).WexArrayBtn1, cbEnter);
    for (int n = 0; n < AidBtnCount; ++n)
        EXPECT_EQ(Parts(form).WexArrayBtn2->GetBtnStatus(n), stHidden) << n;
    EXPECT_FALSE(w.game().CandidatesShown());
}

TEST(MainWindow, SolvingByKeysMouseHintsAndUndoEndsInTheSolution)
{
    Window w(50);
    TForm1& form = w.form;
    // Four cells short of the solution.
    std::array<std::string, 9> rows = RowsOf(EasySolution);
    rows[0][2] = '.';  // (3, 1): 4
    rows[4][4] = '.';  // (5, 5): 5
    rows[8][8] = '.';  // (9, 9): 9
    rows[8][0] = '.';  // (1, 9): 3
    // The views point into the strings of rows, so rows must stay alive and unchanged until
    // TypePuzzle has read them.
    std::array<std::string_view, 9> puzzle;
    for (int i = 0; i < 9; ++i)
        puzzle[i] = rows[i];
    w.TypePuzzle(puzzle);
    w.ClickBtn(Parts(form).WexArrayBtn1, cbSolve);

    // A digit that breaks the rule is refused in red; a fitting one is entered.
    w.ClickCell(3, 1);
    QTest::keyClick(&form, '5');
    EXPECT_EQ(w.StatusText(), QStringLiteral("5 komt al voor in rij 1"));
    EXPECT_EQ(w.StatusColor(), 0x0000FFu);
    QTest::keyClick(&form, '4');
    // The kind matters as well as the digit: ckEntered sets the player's own move apart from the
    // ckGiven cells of the puzzle.
    EXPECT_EQ(w.game().Board()(3, 1).digit, 4);
    EXPECT_EQ(w.game().Board()(3, 1).kind, ckEntered);
    EXPECT_EQ(w.StatusText(), QString());

    // "zet terug" points the move out, and the next tick takes it back.
    w.ClickBtn(Parts(form).WexArrayBtn2, abUndo);
    EXPECT_TRUE(Parts(form).Timer1->isActive());
    // qWaitFor runs the event loop, without which Timer1 would never fire. Afterwards the board is
    // back to its 77 given digits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.game().Board()(3, 1).digit == 0; }, 3000));

    // Candidates, hints, one hint filled, then the rest in a timed run.
    w.ClickBtn(Parts(form).WexArrayBtn2, abCandidates);
    w.ClickBtn(Parts(form).WexArrayBtn2, abHints);
    w.ClickBtn(Parts(form).WexArrayBtn2, abFillOne);
    // 77 given digits and the one hint just filled make 78.
    EXPECT_EQ(CountFilled(w.game().Board()), 78);
    // Esc stops the timed run after its first digit; pressed again, it runs to the end.
    w.ClickBtn(Parts(form).WexArrayBtn2, abFillAll);
    EXPECT_EQ(Parts(form).Timer1->interval(), 500);
    // Escape is pressed while the run is under way and only asks it to stop, so the timer has to
    // be waited for. One digit was placed, 79 in all, which leaves two for the second run.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Parts(form).Timer1->isActive(); }, 2000));
    EXPECT_EQ(CountFilled(w.game().Board()), 79);
    w.ClickBtn(Parts(form).WexArrayBtn2, abFillAll);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.game().GameState() == gsSolved; }, 5000));
    EXPECT_EQ(RowsOf(w.game().Board()), RowsOf(EasySolution));
    EXPECT_EQ(w.StatusText(), QStringLiteral("oplossing gevonden"));
    EXPECT_EQ(w.StatusColor(), 0xFF0000u);
}

TEST(MainWindow, TheClipboardButtonComesUpAtTheNextTickAndErasingRetitlesTheWindow)
{
    Window w(40);
    TForm1& form = w.form;
    w.ClickBtn(Parts(form).WexArrayBtn1, cbClipboard);
    // Checked before the event loop is waited on: the button is down and the state gsRestored only
    // until the next tick, which brings the button up, returns the game to gsIdle and stops the
    // timer.
    EXPECT_EQ(Parts(form).WexArrayBtn1->GetBtnStatus(cbClipboard), stDown);
    EXPECT_EQ(w.game().GameState(), gsRestored);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Parts(form).WexArrayBtn1->GetBtnStatus(cbClipboard) == stFlat; }, 2000));
    EXPECT_EQ(w.game().GameState(), gsIdle);
    EXPECT_FALSE(Parts(form).Timer1->isActive());

    w.ClickBtn(Parts(form).WexArrayBtn1, cbErase);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zifferon : "));
}

// ---- the key map -----------------------------------------------------------------------------

TEST(KeyMap, QtKeysGiveTheVirtualKeyCodesAndCharactersTheGameTakes)
{
    // Digits and letters have the same code as their ASCII character, and the arrows run from 37
    // to 40 in the order left, up, right, down. A key without a code of its own, such as
    // Key_Eacute, must give KeyUnknown.
    const struct {
        int qtKey, code;
    } keys[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Escape, 27}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},   {Qt::Key_Delete, 46}, {Qt::Key_Space, 32},
        {Qt::Key_5, '5'},       {Qt::Key_A, 'A'},     {Qt::Key_F1, 112},  {Qt::Key_Shift, 16},
        {Qt::Key_Eacute, KeyUnknown},
    };
    for (const auto& k : keys)
        EXPECT_EQ(VirtualKeyOf(k.qtKey), k.code) << k.qtKey;

    EXPECT_EQ(KeyPressCharacters(QStringLiteral("7")), "7");
    EXPECT_EQ(KeyPressCharacters(QStringLiteral(" ")), " ");
    // Qt sends the character 0x7F along with the Delete key. It is dropped here because Delete
    // already reaches the game as key code 46, whereas the backspace character is passed on.
    EXPECT_EQ(KeyPressCharacters(QString(QChar(0x7F))), "");
    EXPECT_EQ(KeyPressCharacters(QStringLiteral("\b")), "\b");
    EXPECT_EQ(KeyPressCharacters(QString(QChar(0x20AC))), "") << "no character of the game's";
}

}  // namespace
