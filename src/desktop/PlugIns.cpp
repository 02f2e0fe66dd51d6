// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PlugIns.h"

#include "platform/ProgramLauncher.h"
#include "platform/Settings.h"

#include <QProcess>

QList<PlugIn> ReadPlugIns()
{
    QList<PlugIn> plugIns;
    for (int n = 0; n < Settings::PlugInKeys; ++n) {
        PlugIn plugIn{Settings::PlugInName(n).text(), Settings::PlugInPath(n).text()};
        if (plugIn.name.isEmpty())
            break;
        plugIns.append(plugIn);
    }
    return plugIns;
}

bool StartPlugIn(const QString &commandLine)
{
    QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        return false;
    const QString program = words.takeFirst();
    return ProgramLauncher::startDetached(program, words);
}
