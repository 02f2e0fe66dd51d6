// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Starts another program without waiting for it: a program path and an argument list, never a
// shell command line. Tests switch to recording mode, where nothing is started.
namespace ProgramLauncher {

bool startDetached(const QString &program, const QStringList &arguments = {});

struct Launch {
    QString program;
    QStringList arguments;
};

// Test seam: record launches instead of starting programs; each launch then reports the
// given result.
void setRecording(bool recording, bool result = true);
QList<Launch> recordedLaunches();
void clearRecordedLaunches();

} // namespace ProgramLauncher
