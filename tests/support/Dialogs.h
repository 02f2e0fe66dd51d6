#pragma once

#include <QWidget>

#include <functional>

// Drives a modal dialog while it runs: once a modal widget shows up, act() gets it. Call this
// before the action that opens the dialog; act() must close it (or leave it to a later driver).
namespace Dialogs {

void whenModal(std::function<void(QWidget *)> act);

} // namespace Dialogs
