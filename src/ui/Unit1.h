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

    QLabel* StaticText1 = nullptr;  // the status line

private:
    void FormCreate();

    int cellSize_;
    TStatusLine status_{*this};
};
