// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString &folderOverride()
{
    static QString value;
    return value;
}

// Below the install prefix: where the programs and where the shared data are installed.
const QLatin1String kProgramsBelowPrefix(WORDFOLIO_INSTALL_DIR);
const QLatin1String kDataBelowPrefix(WORDFOLIO_DATA_INSTALL_DIR);

// The install prefix when the program folder is <prefix>/<programs below prefix>; null otherwise.
QString installPrefix()
{
    const QString folder = QDir::cleanPath(ProgramFolder::path());
    const QString tail = QLatin1Char('/') + kProgramsBelowPrefix;
    if (!folder.endsWith(tail))
        return {};
    const QString prefix = folder.chopped(tail.size());
    return prefix.isEmpty() ? QStringLiteral("/") : prefix;
}

} // namespace

namespace ProgramFolder {

QString path()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

QString filePath(const QString &relative)
{
    return QDir(path()).filePath(relative);
}

QString dataPath()
{
    const QString prefix = installPrefix();
    return prefix.isNull() ? path() : QDir(prefix).filePath(kDataBelowPrefix);
}

QString dataFilePath(const QString &relative)
{
    return QDir(dataPath()).filePath(relative);
}

bool isInstalled()
{
    return !installPrefix().isNull();
}

QString userDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Wordfolio");
}

void setOverride(const QString &folder)
{
    folderOverride() = folder;
}

} // namespace ProgramFolder
