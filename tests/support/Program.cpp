#include "Program.h"

#include "TestEnvironment.h"

#include "document/frmDictionary.h"
#include "shell/Main.h"
#include "shell/Settings.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

namespace Program {

frmMain *start(const QStringList &arguments, const QString &userName)
{
    Settings::UserName.write(userName);
    if (!Main(arguments))
        return nullptr;
    return MainWindow();
}

frmDictionary *activeDictionary()
{
    return MainWindow() ? MainWindow()->activeDictionary() : nullptr;
}

void trigger(const QString &name)
{
    QAction *action = MainWindow() ? MainWindow()->findChild<QAction *>(name) : nullptr;
    if (!action)
        QTest::qFail(qPrintable(QStringLiteral("no command ") + name), __FILE__, __LINE__);
    else
        action->trigger();
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(TestEnvironment::rootPath()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Program
