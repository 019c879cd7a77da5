// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ExplanationWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int Gap = 12;         // between the windows, room for a frame's border
constexpr int MinWidth = 260;   // narrower than this, a side does not count as room
constexpr int MinHeight = 200;
constexpr int WindowWidth = 460;

}  // namespace

QRect ExplanationPlace(const QRect& main, const QRect& board, const QRect& area, QSize size)
{
    const int height = std::min(size.height(), area.height());
    const int top = std::clamp(main.top(), area.top(), area.bottom() + 1 - height);
    const int rightRoom = area.right() - (main.right() + Gap);
    if (rightRoom >= MinWidth)
        return {main.right() + 1 + Gap, top, std::min(size.width(), rightRoom), height};
    const int leftRoom = main.left() - Gap - area.left();
    if (leftRoom >= MinWidth) {
        const int width = std::min(size.width(), leftRoom);
        return {main.left() - Gap - width, top, width, height};
    }
    const int width = std::min(size.width(), area.width());
    const int left = std::clamp(main.left(), area.left(), area.right() + 1 - width);
    const int belowRoom = area.bottom() - (main.bottom() + Gap);
    if (belowRoom >= MinHeight)
        return {left, main.bottom() + 1 + Gap, width, std::min(size.height(), belowRoom)};
    const int aboveRoom = main.top() - Gap - area.top();
    if (aboveRoom >= MinHeight) {
        const int h = std::min(size.height(), aboveRoom);
        return {left, main.top() - Gap - h, width, h};
    }
    // No room beside the window: over its part right of the board.
    const int x = board.right() + 1 + Gap;
    return {x, top, std::max(1, std::min(size.width(), area.right() + 1 - x)), height};
}

TExplanationWindow::TExplanationWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(mainWindow)
{
    setObjectName(QStringLiteral("uitleg"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("uitlegtekst"));
    browser_->setReadOnly(true);
    browser_->setOpenLinks(false);
    browser_->setLineWrapMode(QTextEdit::WidgetWidth);
    browser_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    browser_->setAccessibleName(QStringLiteral("uitleg"));
    browser_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(WindowWidth, 400);
}

void TExplanationWindow::SetExplanation(const QString& title, const QString& text)
{
    setWindowTitle(title);
    browser_->setPlainText(text);
}

QString TExplanationWindow::Text() const
{
    return browser_->toPlainText();
}

void TExplanationWindow::ShowBeside(const QRect& boardOnScreen)
{
    const QScreen* screen = main_->screen() ? main_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!isVisible())
        setGeometry(ExplanationPlace(main_->frameGeometry(), boardOnScreen, area,
                                     QSize(WindowWidth, main_->frameGeometry().height())));
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

// The keys are the browser's, which has the focus: "s" and "u" (without Ctrl or Alt) go on to
// the main window, Esc closes; everything else (arrows, selection, Ctrl+C) stays here.
bool TExplanationWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == browser_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (plain && (key->key() == Qt::Key_S || key->key() == Qt::Key_U)) {
            emit KeyForMain(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TExplanationWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
}

QString WrappedToolTip(const QString& plain, int maxLines)
{
    QStringList lines;
    for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > ToolTipLineLength) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    if (lines.size() > maxLines) {
        lines = lines.mid(0, std::max(1, maxLines - 1));
        lines << QStringLiteral("… (toets u toont de hele uitleg)");
    }
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}
