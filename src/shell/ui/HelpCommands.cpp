#include "shell/ui/HelpCommands.h"

#include "shell/Help.h"
#include "shell/frmMain.h"
#include "shell/ui/frmAbout.h"

#include <QAction>

namespace HelpCommands {

void connectTo(frmMain &main)
{
    frmMain *frame = &main;
    auto route = [frame](QAction *action, auto handler) {
        if (action)
            QObject::connect(action, &QAction::triggered, frame, handler);
    };
    route(main.action(QStringLiteral("mnuHelpTopics")), [] { ShowHelpTopic(); });
    route(main.toolbarButton(0, 12), [] { ShowHelpTopic(); });
    route(main.action(QStringLiteral("mnuAbout")), [frame] { showAbout(*frame); });
}

void showAbout(frmMain &main)
{
    frmAbout about(&main);
    about.exec();
}

} // namespace HelpCommands
