#pragma once

#include <QList>
#include <QWidget>

#include <functional>

// Drives a modal dialog while it runs: once a modal widget shows up, act() gets it. Call this
// before the action that opens the dialog; act() must close it (or leave it to a later driver).
namespace Dialogs {

void whenModal(std::function<void(QWidget *)> act);
// The same for dialogs that follow one another: each act gets the next modal widget that shows
// up after the one before it has closed.
void inTurn(QList<std::function<void(QWidget *)>> acts);

} // namespace Dialogs
