#pragma once
// The main window: owns the controls and the game, and is the game's host.

#include <QWidget>

#include <optional>
#include <string>

#include "core/Game.h"
#include "core/Host.h"
#include "core/MainLayout.h"
#include "core/StatusLine.h"

class QLabel;

class TForm1 : public QWidget, public THost {
    Q_OBJECT
public:
    /* cellSize 40, 50 or 60; 0 takes it from the primary screen. firstArgument: the program's
       first command-line argument as given (a .sdk file to open at the first paint), or empty */
    explicit TForm1(int cellSize = 0, std::string firstArgument = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    int CellSize() const { return cellSize_; }
    TStatusLine& Status() { return status_; }
    TGame& Game() { return game_; }

    // The board view's first paint: opens the command-line file, if any. A failure shows
    // its error box once the window is visible.
    void FirstPaint();

    // THost
    void SetStatusLine(const std::string& text, TColor color) override;
    // The file dialogs, the error box and the clipboard (PlatformServices).
    std::optional<std::string> AskOpenFileName() override;
    std::optional<std::string> AskSaveFileName() override;
    void ShowError(const std::string& message) override;
    std::optional<std::string> ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    // The board view, the button arrays, the timer and the help window come with the full main
    // window; until then these do nothing.
    void DrawDigit(int x, int y, int digit, TCellKind kind) override;
    void BlankCell(int x, int y) override;
    void DrawCandidates(int x, int y, TDigitSet candidates) override;
    void DrawCursorFrame(int x, int y) override;
    void RestoreCellRing(int x, int y) override;
    void RedrawBoard() override;
    void ShowBtn(TButtonBar bar, int n) override;
    void HideBtn(TButtonBar bar, int n) override;
    void ReleaseBtn(TButtonBar bar, int n) override;
    void StartTimer() override;
    void StopTimer() override;
    void SetTimerInterval(int ms) override;
    void Beep() override;
    void SetTitle(const std::string& title) override;
    void ShowHelpWindow() override;

    QLabel* StaticText1 = nullptr;  // the status line

private:
    void FormCreate();

    int cellSize_;
    std::string firstArgument_;
    TStatusLine status_{*this};
    TGame game_{*this};
};
