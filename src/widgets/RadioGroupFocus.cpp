// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RadioGroupFocus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QWidget>

namespace kudora {

namespace {

bool isExclusive(const QAbstractButton *button) {
    if (!button->isCheckable())
        return false;
    if (const QButtonGroup *group = button->group())
        return group->exclusive();
    return button->autoExclusive();
}

// The buttons Qt keeps exclusive with `button`, itself included.
QList<QAbstractButton *> groupOf(QAbstractButton *button) {
    if (QButtonGroup *group = button->group())
        return group->buttons();
    QWidget *parent = button->parentWidget();
    if (!parent)
        return {button};
    // Its siblings only, as Qt groups them; a parent that is deleting its children holds
    // empty places where the deleted ones were.
    QList<QAbstractButton *> buttons;
    for (QObject *child : parent->children()) {
        auto *b = qobject_cast<QAbstractButton *>(child);
        if (b && b->autoExclusive() && !b->group())
            buttons << b;
    }
    return buttons;
}

void setTabFocus(QAbstractButton *button, bool on) {
    const Qt::FocusPolicy policy = button->focusPolicy();
    button->setFocusPolicy(on ? Qt::FocusPolicy(policy | Qt::TabFocus)
                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
}

bool canTakeFocus(const QAbstractButton *button) {
    return button->isEnabled() && !button->isHidden();
}

// Qt lets Tab reach one button of a group: the one focused last, or the first before that.
// Here it is the checked one, whenever it can take the focus; otherwise Qt's choice stands,
// as long as the group can be reached at all.
void focusOnChecked(QAbstractButton *anyOfGroup) {
    const QList<QAbstractButton *> buttons = groupOf(anyOfGroup);
    QAbstractButton *checked = nullptr;
    bool reachable = false;
    for (QAbstractButton *b : buttons) {
        if (b->isChecked())
            checked = b;
        reachable = reachable || (canTakeFocus(b) && (b->focusPolicy() & Qt::TabFocus));
    }
    if (checked && canTakeFocus(checked)) {
        for (QAbstractButton *b : buttons)
            if (b->isCheckable())
                setTabFocus(b, b == checked);
    } else if (!reachable) {
        for (QAbstractButton *b : buttons)
            if (b->isCheckable())
                setTabFocus(b, true);
    }
}

} // namespace

RadioGroupFocus::RadioGroupFocus(QWidget *root) : QObject(root) {}

void RadioGroupFocus::Install(QWidget *root) {
    auto *helper = new RadioGroupFocus(root);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        if (isExclusive(button))
            helper->watch(button);
}

void RadioGroupFocus::watch(QAbstractButton *button) {
    button->installEventFilter(this);
    connect(button, &QAbstractButton::toggled, this, [button](bool on) {
        if (on)
            focusOnChecked(button);
    });
    focusOnChecked(button);
}

bool RadioGroupFocus::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    // Qt hands Tab to the button that had the focus last, checked or not; and a checked
    // button that is switched off or hidden must not take its group out of the tab order.
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // A button being destroyed is a button no more.
        if (auto *button = qobject_cast<QAbstractButton *>(watched))
            focusOnChecked(button);
        break;
    default:
        break;
    }
    return false;
}

} // namespace kudora
