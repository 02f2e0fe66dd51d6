// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file path as it enters the program (command line, recent files, a dialog): absolute against
// the current folder, "." and ".." resolved, symbolic links kept as named. An empty path stays
// empty. Stored this way, a path names the same file whichever folder the program runs from.
QString AbsoluteFilePath(const QString &path);
