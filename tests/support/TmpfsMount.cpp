// SPDX-License-Identifier: GPL-3.0-or-later
#include "TmpfsMount.h"

#include <QProcess>

#include <unistd.h>

using namespace Qt::StringLiterals;

TmpfsMount::TmpfsMount(const QString &folder, int kilobytes)
    : m_folder(folder)
{
    if (geteuid() != 0)
        return;
    m_mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=%1k"_s.arg(kilobytes),
                                               u"tmpfs"_s, folder})
        == 0;
}

TmpfsMount::~TmpfsMount()
{
    if (m_mounted)
        QProcess::execute(u"umount"_s, {u"-l"_s, m_folder});
}

bool TmpfsMount::remountReadOnly()
{
    return m_mounted && QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, m_folder}) == 0;
}
