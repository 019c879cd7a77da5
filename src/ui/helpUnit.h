// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the program's help text one page of 25 lines at a time. The title line of
// a page goes to the subtitle, the 24 body rows are drawn in the help box; pages turn by a
// click on the page number (left forward, right back, held: again every 500 ms), by Page Up,
// Page Down and Home and by the button "1"; rows that link to a page light up under the
// mouse and lead there when clicked; Esc closes the window. By keyboard, Tab and Shift+Tab
// light the page's link rows in turn, Enter follows the lit one, and End shows the last page.

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/BackingImage.h"
#include "help/HelpCanvas.h"
#include "help/HelpRender.h"

class QLabel;
class TAnnouncer;
class QPainter;
class QPushButton;
class QTimer;
class TinfoForm;

// The help canvas on an image: every call draws at once. Lines leave out their end point.
class THelpImageCanvas : public THelpCanvas {
public:
    explicit THelpImageCanvas(QImage& image);
    ~THelpImageCanvas() override;

    void SetFont(int height, bool bold) override;
    void SetTextBackground(bool opaque, TColor color) override;
    void DrawChar(int x, int y, unsigned char ch) override;
    int CharWidth(unsigned char ch) override;
    void Line(int x1, int y1, int x2, int y2, TColor color, int width) override;

private:
    QImage& image_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    QFontMetrics metrics_{font_};
    int ascent_ = 0;
    int cellHeight_ = 0;
    bool opaque_ = false;
    TColor background_ = HelpPageColor;
};

// The paint box of the help window, with its backing image: drawing goes into the image at
// once, and a paint only copies the image, except the first after RequestFullPaint.
class THelpBox : public QWidget {
public:
    THelpBox(TinfoForm& form, QWidget* parent);

    // The backing image, of the box's size at its device pixel ratio (made anew, page coloured,
    // when either changed).
    QImage& Image();
    // The next paint runs the window's full helpboxPaint.
    void RequestFullPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TinfoForm& form_;
    TBackingImage backing_;
    bool fullPaintPending_ = true;
};

class TinfoForm : public QDialog {
    Q_OBJECT
public:
    /* cellSize 40, 50 or 60: the main window's cell size; shows the program's own help */
    explicit TinfoForm(int cellSize, QWidget* parent = nullptr);
    ~TinfoForm() override;
    // The same with other stored (scrambled) lines instead of the program's help.
    TinfoForm(int cellSize, std::vector<std::string> storedLines, QWidget* parent = nullptr);

    // Shows the window modally at page 1, 20 pixels right of and below the main window's
    // top-left corner; returns when it is closed.
    int ShowHelpWindow(QPoint mainWindowTopLeft);

    // Event handlers, named after their control and event.
    void helpboxPaint();
    void helpboxMouseMove(int y);
    void helpboxMouseDown();
    void pageNrDisplayMouseDown(Qt::MouseButton button);
    void pageNrDisplayMouseUp();
    void Timer1Timer();
    void page1BtnClick();
    void FormKeyDown(int qtKey);
    void FormKeyPress(int ch);

    // Operations on the page on show.
    void RenderHelpPage();
    void ClearHelpBox();
    void TurnPage(int direction);  // 0 repeat the last direction, 1 forward, 2 back
    void GoToFirstPage();
    void GoToLastPage();
    void HighlightRow(int row, bool on);
    // Lights the next (forward) or previous link row of the page after HoverRow, round.
    void NextLinkRow(bool forward);

    int HelpPage() const { return helpPage_; }
    int HelpPageCount() const { return helpPageCount_; }
    int HoverRow() const { return hoverRow_; }
    const THelpRenderState& RenderState() const { return render_; }
    // What a screen reader hears of the page on show: its title, then its rows as plain text.
    QString PageSpeech() const;
    // The plain text of body row 1..24 of the page on show (empty past the help's end).
    QString RowText(int row) const;
    // The last thing the window announced to assistive technology.
    QString Announced() const;

    QLabel* subTitle = nullptr;
    THelpBox* helpbox = nullptr;
    QLabel* pageNrDisplay = nullptr;
    QPushButton* page1Btn = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab is for the link rows
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void ShowPageNumber();

    int cellSize_;
    std::vector<std::string> ListBox1;  // the stored help lines, never shown
    THelpRenderState render_;
    std::uint8_t helpPage_ = 1;
    std::uint8_t helpPageCount_ = 1;
    int hoverRow_ = 0;
    std::uint8_t turnDirection_ = 1;
    QImage savedBand_;  // the pixels under the highlighted row ...
    int savedRow_ = 0;  // ... of this row, 0 for none
    std::unique_ptr<TAnnouncer> announcer_;  // speaks the page and the lit link row
};
