// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// The program's real start-up in a new process: the running test program starts itself again,
// in the test's folders (home, settings, program folder), and that process runs Main() with the
// given command line and nothing read or cached by the test. Message boxes take their test-mode
// answers; the name prompt is answered with "Fresh", every other modal dialog with Escape.
// Afterwards the process reports what the program holds, then closes the main window (the exit
// sequence) and reports what that showed.
namespace FreshStart {

struct Result {
    bool finished = false; // the process ended by itself, with exit code 0
    // "messages", "dialogs" (objectNames of modal dialogs), "userName", "defaultDir", "recentFiles",
    // "plugIns" ([name, command line] pairs), "plugInLaunch" (program and arguments of plug-in 0,
    // started through its menu entry), "mainWindow" ([x, y, width, height]), "openPaths"
    // (the path of each claimed slot), "openCount", "symbolCount", "exitMessages".
    QJsonObject report;
    QString errors; // the process's standard error

    QStringList list(const QString &name) const;
    QString text(const QString &name) const;
};

Result run(const QStringList &arguments = {}, const QString &workingDirectory = QString());

// Starts the program the same way and returns once start-up is done; writing "exit\n" to the
// process then closes the main window, and it prints "closed" when the exit sequence is done.
// Null when it did not come up.
std::unique_ptr<QProcess> startAndWait(const QStringList &arguments = {});

// For the test program's main(): true in a process started by run() or startAndWait(), which
// then runs childMain() instead of the tests.
bool isChild();
int childMain(int argc, char *argv[]);

} // namespace FreshStart
