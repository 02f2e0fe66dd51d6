// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// Programs named in the settings section PlugIns, listed in the Plug-Ins menu. The program never
// writes these settings and passes nothing to a plug-in.
struct PlugIn {
    QString name;        // the menu caption, without the "&"
    QString commandLine; // a program and its arguments, as one text
};

// The plug-ins stored as PlugInName0/PlugInPath0, PlugInName1/..., up to the first empty name and
// at most PlugInKeys of them.
QList<PlugIn> ReadPlugIns();

// Starts a plug-in's command line as a program of its own, without waiting. The line is split
// into the program and its arguments the way a shell would quote them, but no shell runs it, so
// nothing in it (";", "|", "$(...)") can start a second command. False when there is no program
// or it cannot be started.
bool StartPlugIn(const QString &commandLine);
