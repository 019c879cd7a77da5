// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label with the events of a classic label control: the pointer entering and leaving it,
// and a click (a left press and release on the label).

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr) : QLabel(parent) {}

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

private:
    bool pressed_ = false;
};
