// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Writes bytes to path in a forked process that the file size limit's signal ends once the file
// reaches limit bytes, as a kill in the middle of the write would. True when it ended that way.
inline bool writeInterruptedAt(const QString &path, const QByteArray &bytes, rlim_t limit)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit lowered{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        writeWholeFile(path, bytes);
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}
