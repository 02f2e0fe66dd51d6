// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

// Drives a modal dialog while it runs: once a modal widget shows up, act() gets it. Call this
// before the action that opens the dialog; act() must close it (or leave it to a later driver).
// When a check inside act() fails, every dialog still open is closed, so the test fails instead
// of waiting for ever.
namespace Dialogs {

void whenModal(std::function<void(QWidget *)> act);
// The same for the next showing modal dialog of that objectName only.
void whenModal(const QString &name, std::function<void(QWidget *)> act);
// The same for dialogs that follow one another: each act gets the next modal widget that shows
// up after the one before it has closed.
void inTurn(QList<std::function<void(QWidget *)>> acts);
// Drops the drivers whose dialog never showed, so they cannot act on a later test's windows.
// A driver is a timer of the application named "dialogDriver" until it has acted.
void cancelPending();

// The texts of the message boxes shown so far, in order (recorded in MessageBox's test mode).
QStringList shownTexts();

// The child of window with that objectName; the test program stops when there is none.
template<typename T = QWidget>
T *child(const QObject *window, QAnyStringView name)
{
    T *found = window->findChild<T *>(name.toString());
    if (!found)
        qFatal("no child %s", qPrintable(name.toString()));
    return found;
}

} // namespace Dialogs
