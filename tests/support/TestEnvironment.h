// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The throw-away environment every test runs in: a temporary home, configuration and data
// folder (so the real settings store is never touched), a temporary program folder, and the
// platform seams in test mode (message boxes and file dialogs answer from queues, no program
// is started).
namespace TestEnvironment {

// Set for a process started by a test (FreshStart): its folders are those of that test.
inline constexpr char AdoptedRootVariable[] = "WORDFOLIO_TEST_ROOT";

// Before QApplication exists: point HOME and the XDG folders at a temporary folder.
void prepareProcess();
// After QApplication exists: switch the platform seams to test mode.
void prepareApplication();
// Between test classes, and whenever a test wants a clean slate: empties the settings store,
// the program folder and the seams, and resets the application state.
void reset();
void cleanup();
// The desktop of the test: by default *.vcb files are already associated with the program, so
// start-up asks nothing; false removes every trace of the association, the system folders'
// ($XDG_DATA_DIRS, $XDG_CONFIG_DIRS: system-data/ and system-config/ of the root) included.
void setFileTypeAssociated(bool associated);

QString rootPath();
QString programFolder();
QString configFilePath();
// A fixture of tests/data.
QString dataFile(const QString &name);
// The program's own data folder of the source tree (data/: help pages, tips, sample).
QString programDataFolder();
// Copies the shipped help pages of these folders into the program folder.
void stageHelpPages(const QStringList &folders = {QStringLiteral("Help0"), QStringLiteral("Help1")});

} // namespace TestEnvironment
