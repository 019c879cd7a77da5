// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button array as assistive technology sees it (Qt's accessibility, AT-SPI on Linux): a
// container of push buttons, one for every button in number order, a hidden one invisible
// (so that the children keep their places). Each is named and described as the owner set it
// (SetBtnName, SetBtnDescription), is pressed while down, unavailable while the control is
// disabled, focused while it holds the focus mark, and offers the action "press", which
// clicks it as ClickBtn does. The control installs the factory itself.

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

#include "controls/wexArrayBtn.h"

class TWexArrayBtnAccessible : public QAccessibleWidget {
public:
    explicit TWexArrayBtnAccessible(TWexArrayBtn* array);
    ~TWexArrayBtnAccessible() override;

    // For QAccessible::installFactory: this interface for a TWexArrayBtn, nothing otherwise.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
    // The interface of button n of the array (hidden or not), or null where the array's
    // interface is not this kind.
    static QAccessibleInterface* ButtonOf(TWexArrayBtn* array, int BtnNr);

    QAccessibleInterface* Button(int BtnNr) const;
    TWexArrayBtn* Array() const { return static_cast<TWexArrayBtn*>(widget()); }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    mutable std::array<QAccessible::Id, TWexArrayBtn::MaxBtns> ids_{};  // 0: not made yet
};
