// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class RecentFilesList;
class frmMain;

// The recently used files of the File menu (entries mnuRecentFiles_0 to _4 below the separator
// mnuBar2) and of the start-up dialog.
RecentFilesList &RecentFiles();

// Reads the stored list, then rebuilds the menu.
void LoadRecentFiles();
// Writes the list to the settings (at exit).
void SaveRecentFiles();
// Puts path in front of the list and rebuilds the menu.
void AddRecentFile(const QString &path);
// Drops files that no longer exist and, unless the setting ShowRecentFiles is off, rebuilds
// the menu entries from the list.
void ShowRecentFiles();
// Hides the entries and their separator, as when the setting ShowRecentFiles is off.
void HideRecentFiles(frmMain &main);
// Opens the file of menu entry n (0 to 4).
void OpenRecentFile(int n);

namespace StartupCommands {

// Routes the recent-file entries of the File menu and the Help menu's Tips entry.
void connectTo(frmMain &main);

} // namespace StartupCommands
