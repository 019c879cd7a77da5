// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanation window ("uitleg"): a small window beside the main window that shows the whole
// explanation of the step on the status line, wrapped to its width, selectable and readable by
// screen readers. It does not block the main window. While it has the focus, the keys "s" and
// "u" go to the main window (KeyForMain) and Esc closes it (Closed).

#include <QWidget>

class QKeyEvent;
class QTextBrowser;

class TExplanationWindow : public QWidget {
    Q_OBJECT
public:
    explicit TExplanationWindow(QWidget* mainWindow);

    // The title and the text; the window's place and size do not change.
    void SetExplanation(const QString& title, const QString& text);
    QString Text() const;
    QTextBrowser* Browser() const { return browser_; }

    // Shows the window beside the main window, never over its board (boardOnScreen, in global
    // coordinates): right of the window where the screen has room, else left, below or above
    // it, else over the part of the window right of the board. Then it takes the focus.
    void ShowBeside(const QRect& boardOnScreen);

signals:
    void KeyForMain(QKeyEvent* event);
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* main_;
    QTextBrowser* browser_;
};

// Where ShowBeside puts a window of the given size: main is the main window's frame, board its
// board, area the screen's free area, all in global coordinates. Also shrinks the size to what
// the chosen place has room for.
QRect ExplanationPlace(const QRect& main, const QRect& board, const QRect& area, QSize size);

// The status line's tooltip for a long explanation: its paragraphs broken between words into
// lines of at most ToolTipLineLength characters (a longer word stays whole), as rich text that
// keeps those lines. Beyond maxLines lines it stops with a line that points to the window.
inline constexpr int ToolTipLineLength = 70;
QString WrappedToolTip(const QString& plain, int maxLines);
