#include "shell/ui/Help.h"

#include "language/TextTables.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLauncher.h"
#include "platform/ui/MessageBox.h"

void StartTour()
{
    if (!ProgramLauncher::startDetached(ProgramFolder::filePath(QStringLiteral("Tour/Tour"))))
        MessageBox::show(MessageTexts::active().tourNotFound, QString(), MessageBox::Icon::Information);
}
