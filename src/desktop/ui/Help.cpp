#include "desktop/ui/Help.h"

#include "desktop/HelpPages.h"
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
    if (QFileInfo(page).isFile() && DesktopOpener::open(QUrl::fromLocalFile(page)))
        return;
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
