#pragma once

// Starts the Tour program from the program folder without waiting; tells the user when it
// cannot be started.
void StartTour();
