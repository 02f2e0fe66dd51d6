// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/LearningMemory.h"

#include <QString>

class QWidget;

// What the learner is told about the learning history, in message boxes of the interface
// language: why the history cannot be kept, what that means for the command at hand, and the
// system's own words.
namespace MemoryMessages {

// What the learner was doing when the notice came.
enum class Context {
    Test,       // a test runs on without recording
    Learn,      // Learn cannot start
    Statistics, // the statistics cannot be shown
    Forget,     // the history of the dictionary is not forgotten
    Export,     // the history is not exported
    Quiet,      // nothing the learner asked for (the status bar's count)
};

QString text(const LearningMemory::Notice &notice, Context context);
void tell(const LearningMemory::Notice &notice, Context context, QWidget *parent);

} // namespace MemoryMessages
