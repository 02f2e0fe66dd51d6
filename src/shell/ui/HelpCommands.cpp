// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/HelpCommands.h"

#include "desktop/ui/Help.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmAbout.h"

#include <QAction>

namespace HelpCommands {

void connectTo(frmMain &main)
{
    frmMain *frame = &main;
    main.onTriggered(MenuEntry::HelpTopics, [] { ShowHelpTopic(); });
    main.onTriggered(ToolbarButton::Help, [] { ShowHelpTopic(); });
    main.onTriggered(MenuEntry::About, [frame] { showAbout(*frame); });
}

void showAbout(frmMain &main)
{
    frmAbout about(&main);
    about.exec();
}

} // namespace HelpCommands
