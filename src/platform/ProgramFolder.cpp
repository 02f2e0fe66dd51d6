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
