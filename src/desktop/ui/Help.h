#pragma once

#include <QString>

// Opens the help page of a topic (none: the start page) in the interface language with the
// desktop's viewer and returns at once; tells the user when nothing can show it. Any window of
// any layer may call it.
void ShowHelpTopic(const QString &topic = QString());

// Starts the Tour program from the program folder without waiting; tells the user when it
// cannot be started.
void StartTour();
