// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoundReporter.h"

#include <functional>
#include <vector>

class QTemporaryDir;

// Runs the benchmarks registered in this program inside the real Dictionary program: a
// throw-away configuration and program folder (dir points at it while they run), the message
// boxes and file dialogs answered by their test seams, no tip and no file-type question, and
// the main window started as at a normal start, with a dictionary window maximised. seams runs
// once the application exists, for the seams a program needs beyond these. The offscreen
// platform is used unless QT_QPA_PLATFORM names another (a real X server, for instance). After
// the run the ratios of bounds are printed.
int runBenchmarksInProgram(int argc, char **argv, QTemporaryDir *&dir, const std::function<void()> &seams = {},
                           std::vector<BoundReporter::Bound> bounds = {});
