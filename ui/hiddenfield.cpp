// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hiddenfield.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// What assistive programs see of a hidden field: an invisible, nameless field without a text
// interface. The text events a line edit sends on every change carry the text itself; without
// a text interface the accessibility bridge drops them instead of passing them on.
class HiddenFieldAccessible : public QAccessibleWidget
{
public:
    explicit HiddenFieldAccessible(QWidget *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text) const override { return {}; }
    QStringList actionNames() const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface *hiddenFieldFactory(const QString &, QObject *object)
{
    auto *field = qobject_cast<HiddenField *>(object);
    if (field && field->isHidden())
        return new HiddenFieldAccessible(field);
    return nullptr; // Qt's own interfaces, a shown field's among them
}

} // namespace

HiddenField::HiddenField(const QString &text, QWidget *parent) : QLineEdit(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&hiddenFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
    hide();
    // Anything asked while the line edit was being built got the toolkit's interface.
    forgetAccessibleInterface();
    setText(text);
}

void HiddenField::showEvent(QShowEvent *event)
{
    forgetAccessibleInterface();
    QLineEdit::showEvent(event);
}

void HiddenField::hideEvent(QHideEvent *event)
{
    forgetAccessibleInterface();
    QLineEdit::hideEvent(event);
}

// The interface of an object is made once and kept; dropping it makes the next question build
// the one that fits the field as it is now, hidden or shown.
void HiddenField::forgetAccessibleInterface()
{
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}
