// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/wexArrayBtnAccessible.h"

#include <QAccessibleActionInterface>
#include <QWindow>

namespace {

class TArrayButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TArrayButtonAccessible(TWexArrayBtn* array, int BtnNr) : array_(array), n_(BtnNr) {}

    int BtnNr() const { return n_; }

    bool isValid() const override { return !array_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return array_ ? array_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(array_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!array_)
            return {};
        switch (t) {
        case QAccessible::Name:
            return array_->BtnName(n_);
        case QAccessible::Description:
            return array_->BtnDescription(n_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!array_)
            return {};
        const QRect r = array_->GetBtnRect(n_);
        return QRect(array_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!array_)
            return s;
        const TBtnStatus status = array_->GetBtnStatus(n_);
        s.invisible = status == stHidden || !array_->isVisible();
        s.disabled = !array_->isEnabled();
        s.pressed = status == stDown;
        s.focusable = true;
        s.focused = array_->FocusBtn() == n_;
        s.hotTracked = array_->HoverBtn() == n_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (array_ && array_->isEnabled() && name == pressAction())
            array_->ClickBtn(n_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TWexArrayBtn> array_;
    int n_;
};

int ButtonCount(const TWexArrayBtn* array) { return array->Rows() * array->Columns(); }

}  // namespace

TWexArrayBtnAccessible::TWexArrayBtnAccessible(TWexArrayBtn* array)
    : QAccessibleWidget(array, QAccessible::Grouping)
{
}

TWexArrayBtnAccessible::~TWexArrayBtnAccessible()
{
    for (QAccessible::Id id : ids_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TWexArrayBtnAccessible::Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TWexArrayBtn") && object && object->isWidgetType())
        if (auto* array = qobject_cast<TWexArrayBtn*>(object))
            return new TWexArrayBtnAccessible(array);
    return nullptr;
}

QAccessibleInterface* TWexArrayBtnAccessible::ButtonOf(TWexArrayBtn* array, int BtnNr)
{
    auto* mine = dynamic_cast<TWexArrayBtnAccessible*>(QAccessible::queryAccessibleInterface(array));
    return mine ? mine->Button(BtnNr) : nullptr;
}

QAccessibleInterface* TWexArrayBtnAccessible::Button(int BtnNr) const
{
    if (BtnNr < 0 || BtnNr >= ButtonCount(Array()))
        return nullptr;
    if (ids_[BtnNr] == 0)
        ids_[BtnNr] = QAccessible::registerAccessibleInterface(new TArrayButtonAccessible(Array(), BtnNr));
    return QAccessible::accessibleInterface(ids_[BtnNr]);
}

// Every button is a child, a hidden one invisible: the children keep their places while
// buttons are shown and hidden.
int TWexArrayBtnAccessible::childCount() const
{
    return ButtonCount(Array());
}

QAccessibleInterface* TWexArrayBtnAccessible::child(int index) const
{
    return Button(index);
}

int TWexArrayBtnAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* button = dynamic_cast<const TArrayButtonAccessible*>(child);
    return button && button->parent() == this ? button->BtnNr() : -1;
}

QAccessibleInterface* TWexArrayBtnAccessible::childAt(int x, int y) const
{
    const QPoint local = Array()->mapFromGlobal(QPoint(x, y));
    for (int n = 0; n < ButtonCount(Array()); ++n)
        if (Array()->GetBtnStatus(n) != stHidden && Array()->GetBtnRect(n).contains(local))
            return Button(n);
    return nullptr;
}
