// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class frmDictionary;
class frmMain;

// Starting the program as a user would, for tests that drive the real windows.
namespace Program {

// Runs start-up with a stored user name (so no name prompt) and the given command line;
// returns the main window. Unless the test stored ShowTips and ShowSF, neither the tip nor
// the start-up dialog is shown.
frmMain *start(const QStringList &arguments = {}, const QString &userName = QStringLiteral("teacher"));
frmDictionary *activeDictionary();
// Starts the program and gives its active dictionary window these languages (after the page
// column) and entries, laid out and with its commands updated.
frmDictionary *startWith(const QStringList &languages, const QList<QStringList> &entries);
// Triggers a menu entry or toolbar button by its objectName.
void trigger(const QString &name);
// A menu entry (or a menu's own entry) or toolbar button, and a menu, of the main window by
// objectName; a missing one fails the test.
QAction *action(const QString &name);
QMenu *menu(const QString &name);
// Writes a file in the test's temporary folder and returns its path.
QString writeFile(const QString &name, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace Program
