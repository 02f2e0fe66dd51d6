// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopHandlers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>

namespace DesktopHandlers {

namespace {

// The value of key in the [Desktop Entry] group, as written (no locale variants).
QByteArray entryValue(const QByteArray &entry, const QByteArray &key)
{
    bool inGroup = false;
    for (QByteArray line : entry.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

// The program of an Exec line: its first word, unquoted.
QString programOf(const QByteArray &exec)
{
    if (exec.startsWith('"')) {
        const qsizetype end = exec.indexOf('"', 1);
        return QFile::decodeName(end > 0 ? exec.mid(1, end - 1) : exec.mid(1));
    }
    const qsizetype blank = exec.indexOf(' ');
    return QFile::decodeName(blank > 0 ? exec.left(blank) : exec);
}

bool isInstalled(const QString &program)
{
    if (program.isEmpty())
        return false;
    if (QFileInfo(program).isAbsolute())
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The file of a desktop file id in the applications folders, searched as the desktop does:
// the user's data folder first, then the system's; "-" in an id may stand for a subfolder.
QString desktopFile(const QString &id)
{
    if (id.contains(QLatin1Char('/')) || id.startsWith(QLatin1Char('.')))
        return {};
    const QString home = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    QStringList folders{home};
    folders += qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                   .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QStringList names{id, QString(id).replace(QLatin1Char('-'), QLatin1Char('/'))};
    for (const QString &folder : folders) {
        for (const QString &name : names) {
            const QString path = folder + QStringLiteral("/applications/") + name;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

} // namespace

bool startsAWindow(const QByteArray &entry)
{
    if (entryValue(entry, "Terminal") == "true" || entryValue(entry, "Hidden") == "true")
        return false;
    const QByteArray exec = entryValue(entry, "Exec");
    if (exec.isEmpty())
        return false;
    const QByteArray tryExec = entryValue(entry, "TryExec");
    if (!tryExec.isEmpty() && !isInstalled(QFile::decodeName(tryExec)))
        return false;
    return isInstalled(programOf(exec));
}

Handler handlerFor(const QString &mimeType)
{
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return Handler::Unknown;
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return Handler::Unknown;
    }
    const QString id = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || id.isEmpty())
        return Handler::NotGraphical;
    const QString path = desktopFile(id);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return Handler::NotGraphical;
    // A desktop entry is a few lines; a huge file is no entry to start.
    const QByteArray entry = file.read(1 << 20);
    return startsAWindow(entry) ? Handler::Graphical : Handler::NotGraphical;
}

} // namespace DesktopHandlers
