// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/WaitCursor.h"

#include <QString>

class DocumentHost;

// What the user sees while a long command runs: the hourglass, the command's word in panel 2
// of the status bar, and, where the command asks for it, the whole main window disabled so no
// other command can start in between. Everything is restored when this goes out of scope, on
// every way out of the command.
class LongOperation
{
public:
    // Now: the status word and the pointer are shown at once, painting whatever else is due.
    // Later: they show with the command's next paint; for a command that opens a window over
    // what a closed dialog uncovered, which would otherwise be painted just before it is covered.
    enum class Show { Now, Later };

    explicit LongOperation(DocumentHost &host, const QString &statusWord = QString(),
                           bool disableMainWindow = false, Show show = Show::Now);
    ~LongOperation();
    LongOperation(const LongOperation &) = delete;
    LongOperation &operator=(const LongOperation &) = delete;

    void setMainWindowEnabled(bool enabled);
    // The normal pointer while a question is asked.
    void pauseCursor();
    void resumeCursor();

private:
    DocumentHost &m_host;
    WaitCursor m_cursor;
    bool m_disabled = false;
};
