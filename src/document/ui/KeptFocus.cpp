// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/KeptFocus.h"

#include <QApplication>
#include <QLineEdit>

KeptFocus KeptFocus::of(QWidget *window)
{
    KeptFocus kept;
    if (!window)
        return kept;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != window && !window->isAncestorOf(focus)))
        focus = window->focusWidget();
    return ofWidget(focus);
}

KeptFocus KeptFocus::ofWidget(QWidget *widget)
{
    KeptFocus kept;
    kept.m_widget = widget;
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        kept.m_cursor = edit->cursorPosition();
        kept.m_selectionStart = edit->selectionStart();
        kept.m_selectionLength = int(edit->selectedText().size());
    }
    return kept;
}

bool KeptFocus::restore() const
{
    QWidget *widget = m_widget;
    if (!widget || !widget->isVisible() || !widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus)
        return false;
    if (QApplication::focusWidget() == widget)
        return true;
    // Nothing of the program is active after a dialog closed without the window system
    // handing the activation back: the widget's own window takes it.
    if (!QApplication::activeWindow())
        widget->window()->activateWindow();
    // The reason of a window coming back: a word box keeps its cursor rather than selecting all.
    widget->setFocus(Qt::ActiveWindowFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && m_cursor >= 0) {
        if (m_selectionStart >= 0 && m_selectionLength > 0) {
            // The cursor stays at whichever end of the selection it was.
            if (m_cursor == m_selectionStart)
                edit->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
            else
                edit->setSelection(m_selectionStart, m_selectionLength);
        } else {
            edit->setCursorPosition(m_cursor);
        }
    }
    return widget->hasFocus() || widget->window()->focusWidget() == widget;
}
