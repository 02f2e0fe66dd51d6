// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The start-up routine of Dictionary: sets the interface language, reads the settings, creates
// the main window and puts a dictionary in front of the user. arguments are the process's
// arguments without the program name. Returns false when start-up ended the program (the user
// took the settings repair); otherwise the caller runs the event loop.
bool Main(const QStringList &arguments);

// The failure path of start-up and of the dialogs that read settings while loading: offers to
// reset every option and the symbols. When the user accepts, the process ends at once (see
// Process::setEndHandler for tests); otherwise the caller goes on.
void OfferSettingsRepair();

// Start-up paints the splash window unless this is off (benchmarks time start-up without it).
void setSplashShown(bool shown);

// Throws the main window away without closing it: at the end of the run, and in tests that
// start again from a clean slate.
void DiscardMainWindow();
