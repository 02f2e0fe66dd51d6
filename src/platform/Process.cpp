// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Process.h"

#include "platform/SettingsStore.h"

#include <cstdlib>

namespace {

std::function<void(int)> &handler()
{
    static std::function<void(int)> value;
    return value;
}

} // namespace

namespace Process {

void endNow(int exitCode)
{
    if (handler()) {
        handler()(exitCode);
        throw Ended{exitCode};
    }
    SettingsStore::flush();
    std::_Exit(exitCode);
}

void setEndHandler(std::function<void(int)> value)
{
    handler() = std::move(value);
}

} // namespace Process
