// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/HelpPages.h"

#include "platform/ProgramFolder.h"

#include <QDir>

namespace HelpPages {

QStringList topics()
{
    return {
        QStringLiteral("startvenster.htm"),       // start-up dialog
        QStringLiteral("overhoren.htm"),          // test window
        QStringLiteral("overhooropties.htm"),     // test options
        QStringLiteral("optieswerkbalken.htm"),   // toolbars dialog
        QStringLiteral("tabbladbeeld.htm"),       // options: View
        QStringLiteral("plaatjes.htm"),           // options: Pictures
        QStringLiteral("programmataal.htm"),      // options: Language
        QStringLiteral("gebruikersinfo.htm"),     // options: User
        QStringLiteral("geluiden.htm"),           // options: Sounds
        QStringLiteral("uitlegoversymbolen.htm"), // options: Symbols
        QStringLiteral("woordentoevoegen.htm"),   // dictionary window, help link
        QStringLiteral("leren.htm"),              // options: Learning; the statistics window
    };
}

QString folder(int language)
{
    return ProgramFolder::dataFilePath(QStringLiteral("Help") + QString::number(language == 1 ? 1 : 0));
}

QString pagePath(int language, const QString &topic)
{
    return QDir(folder(language)).filePath(topic.isEmpty() ? QString::fromLatin1(StartPage) : topic);
}

} // namespace HelpPages
