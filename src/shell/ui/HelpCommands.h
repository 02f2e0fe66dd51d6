// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmMain;

// The frame's help commands: the help start page from the Help menu and the main toolbar, and
// the About box.
namespace HelpCommands {

void connectTo(frmMain &main);
void showAbout(frmMain &main);

} // namespace HelpCommands
