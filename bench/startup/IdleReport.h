// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <ctime>

// The monotonic clock in nanoseconds, the clock the start-up benchmark reads when it starts a
// process.
inline qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The end of a started process's start: once the window is on screen (exposed) and every event
// pending then is delivered, prints "idle <monotonic nanoseconds>" for the benchmark to read.
inline void reportIdleOnceShown(QWindow &window)
{
    while (!window.isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    std::printf("idle %lld\n", static_cast<long long>(monotonicNanoseconds()));
    std::fflush(stdout);
}
