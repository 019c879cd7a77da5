// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpUnit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <span>

#include "help/HelpLines.h"
#include "help/HelpScramble.h"
#include "ui/Announcer.h"
#include "help/HelpPages.h"
#include "ui/LightPalette.h"
#include "canvas/FontHeight.h"
#include "canvas/QtColor.h"
#include "canvas/VclCanvas.h"
#include "game/MainLayout.h"

namespace {

constexpr TColor SubTitleColor = 0xFF0000;   // blue
constexpr TColor BevelLight = 0xF0F0F0;
constexpr TColor HighlightColor = 0xA00000;  // dark blue, merged as pen OR NOT pixel
constexpr int RepeatInterval = 500;          // ms between repeated page turns
constexpr int BoxMargin = 10;                // ClearHelpBox and the highlight keep off it

std::vector<std::string> ProgramHelpLines()
{
    return {HelpLines.begin(), HelpLines.end()};
}

// A shown body line without its markup: a backslash and the letter after it go, a tab becomes
// a space, the digits of a link stay (they are drawn).
QString PlainHelpText(std::string_view shown)
{
    std::string plain;
    bool escape = false;
    for (const char ch : shown) {
        if (ch == '\\') {
            escape = true;
        } else if (escape) {
            escape = false;
            if (ch == 'T' || ch == 't')
                plain += ' ';
        } else {
            plain += ch;
        }
    }
    return QString::fromLatin1(plain.data(), static_cast<qsizetype>(plain.size())).simplified();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// THelpImageCanvas

THelpImageCanvas::THelpImageCanvas(QImage& image) : image_(image), painter_(std::make_unique<QPainter>(&image_))
{
}

THelpImageCanvas::~THelpImageCanvas() = default;

void THelpImageCanvas::SetFont(int height, bool bold)
{
    font_ = FontOfHeight(ProgramFontFamily, height, bold);
    metrics_ = QFontMetrics(font_);
    ascent_ = metrics_.ascent();
    cellHeight_ = metrics_.height();
    painter_->setFont(font_);
}

void THelpImageCanvas::SetTextBackground(bool opaque, TColor color)
{
    opaque_ = opaque;
    background_ = color;
}

void THelpImageCanvas::DrawChar(int x, int y, unsigned char ch)
{
    const QString text(QChar(static_cast<char16_t>(ch)));
    if (opaque_)
        FillRectExact(*painter_, QRect(x, y, CharWidth(ch), cellHeight_), ToQColor(background_));
    painter_->setPen(ToQColor(HelpTextColor));
    painter_->drawText(x, y + ascent_, text);
}

int THelpImageCanvas::CharWidth(unsigned char ch)
{
    return metrics_.horizontalAdvance(QChar(static_cast<char16_t>(ch)));
}

void THelpImageCanvas::Line(int x1, int y1, int x2, int y2, TColor color, int width)
{
    LineExclusive(*painter_, QPoint(x1, y1), QPoint(x2, y2), ToQColor(color), width);
}

// ---------------------------------------------------------------------------------------------
// THelpBox

THelpBox::THelpBox(TinfoForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setObjectName(QStringLiteral("helpbox"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void THelpBox::RequestFullPaint()
{
    fullPaintPending_ = true;
    update();
}

// Made anew, with a full paint to follow, when the box's size or device pixel ratio changed.
QImage& THelpBox::Image()
{
    const qreal ratio = devicePixelRatioF();
    if (backing_.Fit(size(), ratio, ToQColor(HelpPageColor), DeviceOrigin(ratio, mapTo(window(), QPoint()))))
        fullPaintPending_ = true;
    return backing_.Image();
}

void THelpBox::paintEvent(QPaintEvent* event)
{
    Image();
    if (fullPaintPending_) {
        fullPaintPending_ = false;
        form_.helpboxPaint();
    }
    // Qt clips to the region asked for; the image's device pixels land one to one.
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), Image());
}

void THelpBox::mouseMoveEvent(QMouseEvent* event)
{
    form_.helpboxMouseMove(static_cast<int>(event->position().y()));
}

void THelpBox::mousePressEvent(QMouseEvent*)
{
    form_.helpboxMouseDown();
}

// ---------------------------------------------------------------------------------------------
// TinfoForm

TinfoForm::TinfoForm(int cellSize, QWidget* parent) : TinfoForm(cellSize, ProgramHelpLines(), parent) {}

TinfoForm::TinfoForm(int cellSize, std::vector<std::string> storedLines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      cellSize_(cellSize),
      ListBox1(std::move(storedLines))
{
    FormCreate();
}

TinfoForm::~TinfoForm() = default;

void TinfoForm::FormCreate()
{
    const int c = cellSize_;
    setWindowTitle(QStringLiteral("SUDOKU - help / informatie"));
    setPalette(LightPalette());

    subTitle = new QLabel(this);
    subTitle->setObjectName(QStringLiteral("subTitle"));
    subTitle->setTextFormat(Qt::PlainText);  // a title is shown as it stands, "<b>" included
    subTitle->setGeometry(10, 5, 10 * c, ScaleTrunc(c, 60));
    const int titleFontHeight = ScaleTrunc(c, 50);
    subTitle->setFont(FontOfHeight(ProgramFontFamily, titleFontHeight, true));
    QPalette titlePal = subTitle->palette();
    titlePal.setColor(QPalette::WindowText, ToQColor(SubTitleColor));
    subTitle->setPalette(titlePal);

    helpbox = new THelpBox(*this, this);
    helpbox->setAccessibleName(QStringLiteral("helptekst"));
    announcer_ = std::make_unique<TAnnouncer>(helpbox);
    helpbox->setGeometry(10, subTitle->y() + subTitle->height() + c / 4, 13 * c, 9 * c);

    pageNrDisplay = new QLabel(this);
    pageNrDisplay->setObjectName(QStringLiteral("pageNrDisplay"));
    pageNrDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageNrDisplay->setLineWidth(1);
    pageNrDisplay->setAlignment(Qt::AlignCenter);
    pageNrDisplay->setFont(FontOfHeight(ProgramFontFamily, titleFontHeight, true));
    const int pageNrWidth = ScaleTrunc(c, 75);
    pageNrDisplay->setGeometry(helpbox->x() + helpbox->width() - pageNrWidth, 5, pageNrWidth, subTitle->height());
    pageNrDisplay->installEventFilter(this);

    page1Btn = new QPushButton(QStringLiteral("1"), this);
    page1Btn->setObjectName(QStringLiteral("page1Btn"));
    page1Btn->setFocusPolicy(Qt::NoFocus);
    page1Btn->setAutoDefault(false);
    page1Btn->setDefault(false);
    page1Btn->setFont(FontOfHeight(ProgramFontFamily, titleFontHeight));
    const int side = subTitle->height();
    page1Btn->setGeometry(pageNrDisplay->x() - side - c / 2, 5, side, side);
    connect(page1Btn, &QPushButton::clicked, this, &TinfoForm::page1BtnClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(RepeatInterval);
    connect(Timer1, &QTimer::timeout, this, &TinfoForm::Timer1Timer);

    setFixedSize(helpbox->x() + helpbox->width() + c / 2, helpbox->y() + helpbox->height() + c / 2);

    render_.Heights = HelpFontHeightsFor(c);
    helpPageCount_ = ::HelpPageCount(ListBox1.size());
    pageNrDisplay->setAutoFillBackground(true);
    QPalette pagePal = pageNrDisplay->palette();
    pagePal.setColor(QPalette::Window, ToQColor(HelpPageColor));
    pageNrDisplay->setPalette(pagePal);
    ShowPageNumber();
}

int TinfoForm::ShowHelpWindow(QPoint mainWindowTopLeft)
{
    helpPage_ = 1;
    ShowPageNumber();
    move(mainWindowTopLeft + QPoint(20, 20));
    helpbox->RequestFullPaint();
    return exec();
}

void TinfoForm::ShowPageNumber()
{
    pageNrDisplay->setText(QString::number(helpPage_));
}

// ---- drawing ----------------------------------------------------------------------------------

void TinfoForm::helpboxPaint()
{
    QImage& image = helpbox->Image();
    const int w = helpbox->width(), h = helpbox->height();
    {
        QPainter p(&image);
        FillRectExact(p, QRect(0, 0, w, h), ToQColor(HelpPageColor));
        // Sunken bevel: black over the top and left edges, light grey over bottom and right.
        const QColor dark = ToQColor(0x000000), light = ToQColor(BevelLight);
        TPenChain pen(p);
        for (int i = 0; i < 3; ++i) {
            pen.MoveTo(w - 1 - i, i);
            pen.LineTo(i, i, dark);
            pen.LineTo(i, h - 1 - i);
            pen.LineTo(w - 1 - i, h - 1 - i, light);
            pen.LineTo(w - 1 - i, i);
        }
    }
    RenderHelpPage();
}

void TinfoForm::RenderHelpPage()
{
    // A page is drawn on a cleared box: a band lit before is gone with it.
    hoverRow_ = 0;
    savedBand_ = QImage();
    savedRow_ = 0;
    {
        THelpImageCanvas canvas(helpbox->Image());
        ::RenderHelpPage(render_, canvas, std::span<const std::string>(ListBox1), helpPage_);
    }
    subTitle->setText(QString::fromLatin1(render_.SubTitle.data(), static_cast<qsizetype>(render_.SubTitle.size())));
    helpbox->update();
    const QString speech = PageSpeech();
    helpbox->setAccessibleDescription(speech);
    announcer_->Announce(speech);
}

QString TinfoForm::RowText(int row) const
{
    const std::size_t line = FirstLineOfPage(helpPage_) + static_cast<std::size_t>(row);
    return line < ListBox1.size() ? PlainHelpText(DescrambleHelpLine(ListBox1[line])) : QString();
}

QString TinfoForm::PageSpeech() const
{
    QStringList parts{subTitle->text()};
    for (int row = 1; row <= HelpBodyRows; ++row)
        if (const QString text = RowText(row); !text.isEmpty())
            parts << text;
    return parts.join(QLatin1Char('\n'));
}

QString TinfoForm::Announced() const
{
    return announcer_->Text();
}

void TinfoForm::ClearHelpBox()
{
    QImage& image = helpbox->Image();
    QPainter p(&image);
    FillRectExact(p, QRect(BoxMargin, BoxMargin, helpbox->width() - 2 * BoxMargin, helpbox->height() - 2 * BoxMargin),
                  ToQColor(HelpPageColor));
    helpbox->update();
}

void TinfoForm::HighlightRow(int row, bool on)
{
    QImage& image = helpbox->Image();
    const int rowHeight = render_.Heights.NormalHeight;
    const QRect band(BoxMargin, row * rowHeight, helpbox->width() - 2 * BoxMargin, rowHeight);
    const QRect bandPixels = DeviceRect(band, image.devicePixelRatio(), image.offset());
    QPainter p(&image);
    if (on) {
        savedBand_ = image.copy(bandPixels);
        savedRow_ = row;
        p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
        FillRectExact(p, band, ToQColor(HighlightColor));
        announcer_->Announce(RowText(row));
    } else if (row == savedRow_) {
        p.end();
        PutPixels(image, bandPixels.topLeft(), savedBand_);
        savedBand_ = QImage();
        savedRow_ = 0;
    }
    helpbox->update(band);
}

// ---- page turning -----------------------------------------------------------------------------

void TinfoForm::TurnPage(int direction)
{
    if (direction != 0)
        turnDirection_ = static_cast<std::uint8_t>(direction);
    if (turnDirection_ == 1 && helpPage_ < helpPageCount_)
        ++helpPage_;
    else if (turnDirection_ == 2 && helpPage_ > 1)
        --helpPage_;
    else
        return;
    ClearHelpBox();
    ShowPageNumber();
    RenderHelpPage();
}

void TinfoForm::GoToFirstPage()
{
    ClearHelpBox();
    helpPage_ = 1;
    ShowPageNumber();
    RenderHelpPage();
}

// ---- events -----------------------------------------------------------------------------------

void TinfoForm::helpboxMouseMove(int y)
{
    const int row = y / render_.Heights.NormalHeight;
    if (row == hoverRow_)
        return;
    if (hoverRow_ != 0) {
        HighlightRow(hoverRow_, false);
        hoverRow_ = 0;
    }
    if (row >= 1 && row <= HelpBodyRows && render_.HelpLinks[row] != 0) {
        HighlightRow(row, true);
        hoverRow_ = row;
    }
}

void TinfoForm::helpboxMouseDown()
{
    if (hoverRow_ == 0)
        return;
    helpPage_ = render_.HelpLinks[hoverRow_];
    ClearHelpBox();
    RenderHelpPage();
    ShowPageNumber();
}

void TinfoForm::pageNrDisplayMouseDown(Qt::MouseButton button)
{
    TurnPage(button == Qt::RightButton ? 2 : 1);
    Timer1->start();
}

void TinfoForm::pageNrDisplayMouseUp()
{
    Timer1->stop();
}

void TinfoForm::Timer1Timer()
{
    TurnPage(0);
}

void TinfoForm::page1BtnClick()
{
    GoToFirstPage();
}

void TinfoForm::GoToLastPage()
{
    ClearHelpBox();
    helpPage_ = helpPageCount_;
    ShowPageNumber();
    RenderHelpPage();
}

void TinfoForm::NextLinkRow(bool forward)
{
    for (int step = 1; step <= HelpBodyRows; ++step) {
        const int row = (hoverRow_ + (forward ? step : HelpBodyRows + 1 - step)) % (HelpBodyRows + 1);
        if (row == 0 || render_.HelpLinks[row] == 0)
            continue;
        if (hoverRow_ != 0)
            HighlightRow(hoverRow_, false);
        HighlightRow(row, true);
        hoverRow_ = row;
        return;
    }
}

void TinfoForm::FormKeyDown(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
        NextLinkRow(true);
        break;
    case Qt::Key_Backtab:
        NextLinkRow(false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        helpboxMouseDown();
        break;
    case Qt::Key_End:
        GoToLastPage();
        break;
    case Qt::Key_PageUp:
        TurnPage(2);
        break;
    case Qt::Key_PageDown:
        TurnPage(1);
        break;
    case Qt::Key_Home:
        GoToFirstPage();
        break;
    default:
        break;
    }
}

void TinfoForm::FormKeyPress(int ch)
{
    if (ch == 27)
        accept();
}

void TinfoForm::keyPressEvent(QKeyEvent* event)
{
    const bool shiftTab = event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier);
    FormKeyDown(shiftTab ? int(Qt::Key_Backtab) : event->key());
    if (event->key() == Qt::Key_Escape)
        FormKeyPress(27);
    event->accept();
}

bool TinfoForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pageNrDisplay) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // the second press of a quick double click
            pageNrDisplayMouseDown(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
            pageNrDisplayMouseUp();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TinfoForm::done(int result)
{
    // A button still held on the page number must not go on turning pages of a closed window.
    Timer1->stop();
    QDialog::done(result);
}
