// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Ending the process at once, without running any window's close handler (the settings repair).
// Tests install a handler instead, so the test run goes on.
namespace Process {

[[noreturn]] void endNow(int exitCode);
void setEndHandler(std::function<void(int)> handler);

// Thrown by endNow when a test handler returned, so the caller's code stops as it would.
struct Ended {
    int exitCode;
};

} // namespace Process
