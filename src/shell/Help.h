#pragma once

#include <QString>

// Starts the Tour program from the program folder without waiting; tells the user when it
// cannot be started.
void StartTour();
// Opens the help at a topic page (or its start page). The help pages arrive with their own
// feature; until then this does nothing.
void ShowHelpTopic(const QString &topic = QString());
