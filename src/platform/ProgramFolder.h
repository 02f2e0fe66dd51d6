// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program folder: the folder of the running executable, which holds Dictionary and the
// Tour/ subfolder with Tour. Where the data files are (tips, help pages, sounds, the sample
// dictionary, the tour pages) depends on the shape of the copy:
//   - a build's or an unpacked copy's program folder holds them itself;
//   - an installed copy (the program folder is <prefix>/lib/wordfolio) has them in
//     <prefix>/share/wordfolio, as Debian's layout keeps programs and shared data apart.
namespace ProgramFolder {

QString path();
// Path of a file or folder inside the program folder ("Dictionary", "Tour/Tour").
QString filePath(const QString &relative);
// The folder of the data files, and a file inside it ("tips0.txt", "Help1", "Sounds/right.wav").
QString dataPath();
QString dataFilePath(const QString &relative);
// True for a copy in the installed layout: nothing is written into its folders, whoever runs it.
bool isInstalled();
// Folder for per-user files: the symbol file of an installed copy, or of a copy whose folder
// cannot be written.
QString userDataPath();

// Test seam: use this folder instead (empty: the real one).
void setOverride(const QString &folder);

} // namespace ProgramFolder
