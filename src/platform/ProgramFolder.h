#pragma once

#include <QString>

// The program folder: the folder of the running executable, which holds the data files
// (tips, help pages, sample dictionaries, the Tour/ subfolder).
namespace ProgramFolder {

QString path();
// Path of a file or folder inside the program folder ("Tour/Tour", "tips0.txt").
QString filePath(const QString &relative);
// Folder for per-user files when the program folder cannot be written (a system-wide install).
QString userDataPath();

// Test seam: use this folder instead (empty: the real one).
void setOverride(const QString &folder);

} // namespace ProgramFolder
