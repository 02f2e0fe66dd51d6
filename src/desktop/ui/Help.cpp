// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/Help.h"

#include "desktop/HelpPages.h"
#include "desktop/ui/HelpViewer.h"
#include "texts/InterfaceLanguage.h"
#include "texts/MessageTexts.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLauncher.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/MessageBox.h"

#include <QFileInfo>
#include <QUrl>

void ShowHelpTopic(const QString &topic)
{
    const int language = APL();
    const QString page = HelpPages::pagePath(language, topic);
    if (QFileInfo(page).isFile()) {
        // The desktop's browser where it has one; the program's own viewer where it has none,
        // has only a terminal editor for web pages, or its opener found nothing to show it with.
        if (!DesktopOpener::hasGraphicalHandler(QStringLiteral("text/html"))
            || !DesktopOpener::open(QUrl::fromLocalFile(page), [page] { HelpViewer::showPage(page); }))
            HelpViewer::showPage(page);
        return;
    }
    // No help pages installed.
    // The test window's help tells this without an icon; every other window with one.
    const MessageBox::Icon icon = topic == QLatin1String("overhoren.htm") ? MessageBox::Icon::None
                                                                          : MessageBox::Icon::Information;
    MessageBox::show(MessageTexts::record(language).helpNotCompatible, QString(), icon, MessageBox::Buttons::Ok);
}

void StartTour()
{
    if (!ProgramLauncher::startDetached(ProgramFolder::filePath(QStringLiteral("Tour/Tour"))))
        MessageBox::show(MessageTexts::active().tourNotFound, QString(), MessageBox::Icon::Information);
}
