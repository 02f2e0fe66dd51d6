// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramInfo.h"

namespace ProgramInfo {

QString productName()
{
    return QStringLiteral("Wordfolio");
}

QString comments()
{
    return QString();
}

QString versionNumber()
{
    return QString::number(Major) + u'.' + QString::number(Minor) + u'.' + QString::number(Revision);
}

QString versionLine(const QString &prefix)
{
    return prefix + u' ' + versionNumber();
}

} // namespace ProgramInfo
