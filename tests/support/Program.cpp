// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "TestEnvironment.h"

#include "document/DictionaryModel.h"
#include "document/ui/frmDictionary.h"
#include "platform/Settings.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/Main.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QTest>

namespace Program {

frmMain *start(const QStringList &arguments, const QString &userName)
{
    Settings::UserName.write(userName);
    // Straight to the main window: the tip and the start-up dialog only where a test asks.
    for (const SettingKey *key : {&Settings::ShowTips, &Settings::ShowSF}) {
        if (!key->isStored())
            key->write(QStringLiteral("0"));
    }
    if (!Main(arguments))
        return nullptr;
    return MainWindow();
}

frmDictionary *activeDictionary()
{
    return MainWindow() ? MainWindow()->activeDictionary() : nullptr;
}

frmDictionary *startWith(const QStringList &languages, const QList<QStringList> &entries)
{
    start();
    frmDictionary *window = activeDictionary();
    window->model()->setColumns(DictionaryModel::makeColumns(QStringLiteral("Page"), languages));
    window->model()->appendEntries(entries);
    window->Divide();
    UpdateEditCommands(*window);
    return window;
}

QAction *action(const QString &name)
{
    QAction *found = MainWindow() ? MainWindow()->findChild<QAction *>(name) : nullptr;
    if (!found)
        qFatal("no command %s", qPrintable(name));
    return found;
}

QMenu *menu(const QString &name)
{
    QMenu *found = MainWindow() ? MainWindow()->findChild<QMenu *>(name) : nullptr;
    if (!found)
        qFatal("no menu %s", qPrintable(name));
    return found;
}

void trigger(const QString &name)
{
    QAction *command = MainWindow() ? MainWindow()->findChild<QAction *>(name) : nullptr;
    if (!command)
        QTest::qFail(qPrintable(QStringLiteral("no command ") + name), __FILE__, __LINE__);
    else
        command->trigger();
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(TestEnvironment::rootPath()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Program
