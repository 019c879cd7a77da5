// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcer.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

const char* const AnnouncerProperty = "zifferonAnnouncer";

// The notification: no widget of its own, under its owner, named by the last message.
class TNoticeAccessible : public QAccessibleInterface {
public:
    explicit TNoticeAccessible(QWidget* owner) : owner_(owner) {}

    QString message;
    bool pending = false;  // an ObjectShow is on its way

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? message : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !owner_ || !owner_->isVisible();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> owner_;
};

// The status line: a status bar read as its text, holding the line's announcer.
class TStatusBarAccessible : public QAccessibleWidget {
public:
    explicit TStatusBarAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Notice() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Notice() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child == Notice() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QAccessibleInterface* Notice() const
    {
        auto* announcer = static_cast<TAnnouncer*>(widget()->property(AnnouncerProperty).value<void*>());
        return announcer ? announcer->Interface() : nullptr;
    }
};

QAccessibleInterface* StatusFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object && object->property(AnnouncerProperty).isValid())
        return new TStatusBarAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* owner)
    : id_(QAccessible::registerAccessibleInterface(new TNoticeAccessible(owner)))
{
}

TAnnouncer::~TAnnouncer()
{
    QAccessible::deleteAccessibleInterface(id_);
}

QAccessibleInterface* TAnnouncer::Interface() const
{
    return QAccessible::accessibleInterface(id_);
}

QString TAnnouncer::Text() const
{
    return static_cast<TNoticeAccessible*>(Interface())->message;
}

void TAnnouncer::Announce(const QString& text)
{
    auto* notice = static_cast<TNoticeAccessible*>(Interface());
    if (text.isEmpty() || !notice->isValid())
        return;
    ++count_;
    // Shown once control is back in the event loop: after the focus events of the same key
    // (a step moves the cursor after its text is shown), which would otherwise cut it short.
    // What else is said before then follows on a line of its own (a typed digit's cell, then
    // the hint it leads to).
    if (notice->pending) {
        notice->message += QLatin1Char('\n') + text;
        return;
    }
    notice->message = text;
    notice->pending = true;
    QMetaObject::invokeMethod(
        notice->parent()->object(),
        [id = id_] {
            auto* later = static_cast<TNoticeAccessible*>(QAccessible::accessibleInterface(id));
            if (!later || !later->isValid())
                return;
            later->pending = false;
            if (!QAccessible::isActive())
                return;
            QAccessibleEvent event(later, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

void UnmarkStatusLine(QLabel* label)
{
    label->setProperty(AnnouncerProperty, QVariant());
}

void InstallStatusAccessibility()
{
    static const bool installed = (QAccessible::installFactory(&StatusFactory), true);
    Q_UNUSED(installed);
}

void MarkStatusLine(QLabel* label, TAnnouncer& announcer)
{
    InstallStatusAccessibility();
    label->setProperty(AnnouncerProperty, QVariant::fromValue(static_cast<void*>(&announcer)));
}
