#include "ui/Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <utility>

#include "ui/FontHeight.h"
#include "ui/PlatformServices.h"
#include "ui/QtColor.h"

namespace {

constexpr TColor WindowFontColor = 0x800000;  // navy
constexpr TColor StatusLineBackground = 0xE0FFE0;

// T(c * f) for f given in tenths or hundredths: the exact product truncated toward zero.
constexpr int Trunc100(int c, int hundredths) { return c * hundredths / 100; }

}  // namespace

TForm1::TForm1(int cellSize, std::string firstArgument, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      cellSize_(cellSize),
      firstArgument_(std::move(firstArgument))
{
    if (cellSize_ == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        cellSize_ = CellSizeForScreenWidth(screen ? screen->geometry().width() : 1024);
    }
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    const int c = cellSize_;
    setWindowTitle(QStringLiteral("Zifferon"));
    QFont windowFont(QStringLiteral("Arial"));
    setFont(windowFont);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(WindowFontColor));
    setPalette(pal);

    // Command bar: eight buttons of T(1.75c) x c with 5 pixels between them, at (10, 10).
    const int barLeft = 10, barTop = 10;
    const int btnWidth = Trunc100(c, 175), spacing = 5;
    const int barWidth = 8 * (btnWidth + spacing) - spacing;
    const int barHeight = c;
    const int clientWidth = barLeft + barWidth + c / 2;

    // Board: 9c + 1 square, left edge under command button 1.
    const int boardSize = 9 * c + 1;
    const int boardLeft = barLeft + (btnWidth + spacing) + 2 * spacing;
    const int boardTop = barTop + barHeight + c / 2 + 10;

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setLineWidth(1);
    StaticText1->setAutoFillBackground(true);
    const int statusHeight = Trunc100(c, 60);
    StaticText1->setGeometry(boardLeft, boardTop + boardSize + 10, boardSize, statusHeight);
    QPalette statusPal = StaticText1->palette();
    statusPal.setColor(QPalette::Window, ToQColor(StatusLineBackground));
    StaticText1->setPalette(statusPal);
    StaticText1->setFont(FontOfHeight(QStringLiteral("Arial"), Trunc100(statusHeight, 80)));
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const int clientHeight = StaticText1->y() + statusHeight + 10;
    setFixedSize(clientWidth, clientHeight);

    status_.ShowStatus(scInfo, "welkom bij de Zifferon");
}

void TForm1::SetStatusLine(const std::string& text, TColor color)
{
    QPalette pal = StaticText1->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    StaticText1->setPalette(pal);
    StaticText1->setText(QString::fromStdString(text));
}

void TForm1::Beep()
{
    QApplication::beep();
}

void TForm1::SetTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

void TForm1::FirstPaint() { game_.OpenCommandLineFile(firstArgument_); }

std::optional<std::string> TForm1::AskOpenFileName() { return AskPuzzleFileName(this, fdOpen); }
std::optional<std::string> TForm1::AskSaveFileName() { return AskPuzzleFileName(this, fdSave); }
void TForm1::ShowError(const std::string& message) { ShowErrorBox(this, message); }
std::optional<std::string> TForm1::ClipboardText() { return ClipboardPlainText(); }
void TForm1::SetClipboardText(const std::string& text) { SetClipboardPlainText(text); }

// Not drawn or carried out yet: the board view, the button arrays, the timer and the help
// window come with the full main window.
void TForm1::DrawDigit(int, int, int, TCellKind) {}
void TForm1::BlankCell(int, int) {}
void TForm1::DrawCandidates(int, int, TDigitSet) {}
void TForm1::DrawCursorFrame(int, int) {}
void TForm1::RestoreCellRing(int, int) {}
void TForm1::RedrawBoard() {}
void TForm1::ShowBtn(TButtonBar, int) {}
void TForm1::HideBtn(TButtonBar, int) {}
void TForm1::ReleaseBtn(TButtonBar, int) {}
void TForm1::StartTimer() {}
void TForm1::StopTimer() {}
void TForm1::SetTimerInterval(int) {}
void TForm1::ShowHelpWindow() {}
