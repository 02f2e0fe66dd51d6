#include "shell/ui/HelpCommands.h"

#include "language/ui/Help.h"
#include "shell/ui/frmMain.h"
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
    route(main.action(MenuEntry::HelpTopics), [] { ShowHelpTopic(); });
    route(main.button(ToolbarButton::Help), [] { ShowHelpTopic(); });
    route(main.action(MenuEntry::About), [frame] { showAbout(*frame); });
}

void showAbout(frmMain &main)
{
    frmAbout about(&main);
    about.exec();
}

} // namespace HelpCommands
