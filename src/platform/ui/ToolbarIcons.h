// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// Pictures of the toolbar buttons: the desktop's icon theme where it has one, otherwise simple
// pictures drawn here, so the buttons never come out blank. Each is made once a run.
namespace ToolbarIcons {

QIcon forKey(const QString &key);
QIcon addEntry(); // the add button of a dictionary window

} // namespace ToolbarIcons
