#include "Help.h"

#include "language/TextTables.h"
#include "language/ui/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLauncher.h"
#include "shell/AppState.h"

void StartTour()
{
    if (!ProgramLauncher::startDetached(ProgramFolder::filePath(QStringLiteral("Tour/Tour"))))
        MessageBox::show(MessageTexts::active().tourNotFound, QString(), MessageBox::Icon::Information);
}

void ShowHelpTopic(const QString &topic)
{
    HelpViewer::open(App().APL, topic);
}
