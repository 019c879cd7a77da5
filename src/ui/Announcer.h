// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages spoken by a screen reader. Orca 43 says nothing when a label's text changes (it
// drops a label's name change), but it speaks an object of the role "notification" as soon as
// that object becomes showing (AT-SPI object:state-changed:showing, which Qt raises for
// QAccessible::ObjectShow). An announcer is such an object, placed under its owner widget:
// each Announce names it by the message and shows it once more.
//
// The status line's own interface (InstallStatusAccessibility) is a status bar named by the
// line's text whose one child is the line's announcer, so that Orca's "read the status bar"
// finds the last message too.

#include <QAccessible>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

class TAnnouncer {
public:
    // owner: the widget the notification belongs to (its parent for assistive technology).
    explicit TAnnouncer(QWidget* owner);
    ~TAnnouncer();
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;

    // Names the notification by text and shows it when control returns to the event loop;
    // texts announced before then are added on lines of their own. An empty text is not
    // announced. While no screen reader listens nothing is shown, but the text is kept.
    void Announce(const QString& text);
    // The text announced last (or being gathered), and how many texts were announced.
    QString Text() const;
    int Count() const { return count_; }
    // The notification's interface.
    QAccessibleInterface* Interface() const;

private:
    QAccessible::Id id_ = 0;
    int count_ = 0;
};

// Installs the factory that gives a label marked by MarkStatusLine its status-bar interface.
void InstallStatusAccessibility();
// Makes label the status line: a status bar for assistive technology, with announcer as its
// one child. The announcer must live as long as the label.
void MarkStatusLine(QLabel* label, TAnnouncer& announcer);
// Undoes MarkStatusLine, for an announcer that goes before its label.
void UnmarkStatusLine(QLabel* label);
