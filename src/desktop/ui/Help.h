// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens the help page of a topic (none: the start page) in the interface language with the
// desktop's browser and returns at once. Where the desktop has no graphical program for web
// pages, or its opener could not show the page, the program's own help viewer shows it; only
// help pages that are not installed are reported to the user. Any window of any layer may call
// it.
void ShowHelpTopic(const QString &topic = QString());

// Starts the Tour program from the program folder without waiting; tells the user when it
// cannot be started.
void StartTour();
