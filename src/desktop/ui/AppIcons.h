// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// The program's own pictures, drawn in code so they stay sharp at every size: the program icon
// (an open word book with a tick) and the icon of dictionary files (a word-list sheet with the
// book on it).
namespace AppIcons {

QImage programImage(int size);
QImage documentImage(int size);
// The program icon at the usual sizes, for window frames and the task bar.
QIcon programIcon();
// The sizes of the hicolor icon theme that the desktop files are installed at.
QList<int> themeSizes();

} // namespace AppIcons
