#pragma once
// The main window: owns the controls and the game, and is the game's host.

#include <QWidget>

#include "core/Host.h"
#include "core/MainLayout.h"
#include "core/StatusLine.h"

class QLabel;

class TForm1 : public QWidget, public THost {
    Q_OBJECT
public:
    /* cellSize 40, 50 or 60; 0 takes it from the primary screen */
    explicit TForm1(int cellSize = 0, QWidget* parent = nullptr);
    ~TForm1() override;

    int CellSize() const { return cellSize_; }
    TStatusLine& Status() { return status_; }

    // THost
    void SetStatusLine(const std::string& text, TColor color) override;
    // The board view, the button arrays, the timer and the dialogs come with the full main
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
    void OpenPuzzleFile() override;
    void SavePuzzleFile() override;
    void CopyPuzzleText() override;
    void PastePuzzleText() override;
    void ShowHelpWindow() override;

    QLabel* StaticText1 = nullptr;  // the status line

private:
    void FormCreate();

    int cellSize_;
    TStatusLine status_{*this};
};
