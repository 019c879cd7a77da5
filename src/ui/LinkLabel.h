#pragma once
// A label with the events of a classic label control: the pointer entering and leaving it,
// and a click (a left press and release on the label).

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>

class TLinkLabel : public QLabel {
public:
    explicit TLinkLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        QLabel::enterEvent(event);
        if (OnMouseEnter)
            OnMouseEnter();
    }
    void leaveEvent(QEvent* event) override
    {
        QLabel::leaveEvent(event);
        if (OnMouseLeave)
            OnMouseLeave();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && OnClick)
            OnClick();
    }

private:
    bool pressed_ = false;
};
