// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmDictionary;
class frmMain;

// The frame's commands of the learning memory: "Learn due words" (Ctrl+R and the main toolbar)
// runs the test window on the active dictionary's words due today, Statistics shows the charts,
// and the history can be exported as CSV or forgotten for the active dictionary. The status bar
// counts the active dictionary's words due today; the count follows a moment after the active
// window, its words, its file or the day change, so that opening and switching stay as quick
// as without it. The history is opened when first needed, never during start-up.
namespace MemoryCommands {

void connectTo(frmMain &main);

void learn(frmMain &main, frmDictionary &window);
void showStatistics(frmMain &main, frmDictionary *window);
void exportHistory(frmMain &main);
void forgetHistory(frmMain &main, frmDictionary &window);

// The count of the status bar, now, and a moment later.
void updateDueCount(frmMain &main);
void scheduleDueCount(frmMain &main);
// How long the count waits for things to settle.
inline constexpr int DueCountDelayMs = 200;

} // namespace MemoryCommands
