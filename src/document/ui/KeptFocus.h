// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// The keyboard focus of a moment, to be given back after a dialog, a disabled main window or a
// hidden panel took it away, so the user's next keys land where they were typing. A line edit
// gets its cursor and selection back as well.
class KeptFocus
{
public:
    KeptFocus() = default;
    // The widget in window that has, or last had, the focus; none when window is null.
    static KeptFocus of(QWidget *window);
    // That widget, as it is now.
    static KeptFocus ofWidget(QWidget *widget);

    QWidget *widget() const { return m_widget; }
    // Gives the focus back when the widget still exists and can take it; true when it has it.
    bool restore() const;

private:
    QPointer<QWidget> m_widget;
    int m_cursor = -1;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
};
