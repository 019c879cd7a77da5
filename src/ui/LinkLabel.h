// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label with the events of a classic label control: the pointer entering and leaving it,
// and a click (a left press and release on the label). While it holds the window's keyboard
// focus it grows by the focus mark on every side, its text staying where it was, and draws
// the mark around the text.

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

#include "ui/FocusMark.h"

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    bool FocusMark() const { return focusMark_; }
    void SetFocusMark(bool on)
    {
        if (on == focusMark_)
            return;
        focusMark_ = on;
        const int m = FocusMarkWidth + 1;
        setGeometry(on ? geometry().adjusted(-m, -m, m, m) : geometry().adjusted(m, m, -m, -m));
        setContentsMargins(on ? QMargins(m, m, m, m) : QMargins());
        if (on)
            raise();
        update();
    }

signals:
    void Click();
    void MouseEnter();
    void MouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override
    {
        QLabel::enterEvent(event);
        emit MouseEnter();
    }
    void leaveEvent(QEvent* event) override
    {
        QLabel::leaveEvent(event);
        emit MouseLeave();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click)
            emit Click();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (focusMark_) {
            QPainter painter(this);
            DrawFocusRing(painter, rect());
        }
    }

private:
    bool pressed_ = false;
    bool focusMark_ = false;
};
