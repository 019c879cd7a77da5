// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard focus mark of the main window's plain controls (the print buttons, the check
// box and the website link): a navy ring two pixels wide on the control's outermost pixels,
// drawn by the control over its own face while it holds the window's keyboard focus.

#include <QPainter>
#include <QPaintEvent>
#include <QWidget>

#include "canvas/QtColor.h"
#include "canvas/VclCanvas.h"

inline constexpr TColor FocusMarkColor = 0x800000;  // navy, the window's own text colour
inline constexpr int FocusMarkWidth = 2;

inline void DrawFocusRing(QPainter& painter, const QRect& r)
{
    const QColor color = ToQColor(FocusMarkColor);
    const int w = FocusMarkWidth;
    FillRectExact(painter, QRect(r.left(), r.top(), r.width(), w), color);
    FillRectExact(painter, QRect(r.left(), r.top() + r.height() - w, r.width(), w), color);
    FillRectExact(painter, QRect(r.left(), r.top() + w, w, r.height() - 2 * w), color);
    FillRectExact(painter, QRect(r.left() + r.width() - w, r.top() + w, w, r.height() - 2 * w), color);
}

// A control of class Base that draws the focus mark over itself while SetFocusMark(true).
template <class Base>
class TFocusMarked : public Base {
public:
    using Base::Base;

    bool FocusMark() const { return focusMark_; }
    void SetFocusMark(bool on)
    {
        if (on == focusMark_)
            return;
        focusMark_ = on;
        this->update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Base::paintEvent(event);
        if (focusMark_) {
            QPainter painter(this);
            DrawFocusRing(painter, this->rect());
        }
    }

private:
    bool focusMark_ = false;
};
