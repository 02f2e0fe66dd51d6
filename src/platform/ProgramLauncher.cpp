// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramLauncher.h"

#include <QProcess>

namespace {

struct Recorder {
    bool recording = false;
    bool result = true;
    QList<ProgramLauncher::Launch> launches;
};

Recorder &recorder()
{
    static Recorder value;
    return value;
}

} // namespace

namespace ProgramLauncher {

bool startDetached(const QString &program, const QStringList &arguments)
{
    if (recorder().recording) {
        recorder().launches.append({program, arguments});
        return recorder().result;
    }
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

void setRecording(bool recording, bool result)
{
    recorder().recording = recording;
    recorder().result = result;
}

QList<Launch> recordedLaunches()
{
    return recorder().launches;
}

void clearRecordedLaunches()
{
    recorder().launches.clear();
}

} // namespace ProgramLauncher
