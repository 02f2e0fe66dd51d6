// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/ui/frmOptions.h"

class frmMain;

// The frame's commands for the preferences and symbols: the options and toolbars dialogs, the
// background picture, symbol entry in the word boxes and the symbols pop-up menu.
namespace OptionsCommands {

// Routes the View menu's Toolbars and Options entries, the options button, the edit toolbar's
// symbols button and the symbols menu; makes the frame's menus follow symbol entry; creates
// the background picture of the workspace.
void connectTo(frmMain &main);

// Shows the options dialog on a tab; OK makes every window follow the new preferences.
void showOptions(frmMain &main, frmOptions::Tab tab);
void showToolbars(frmMain &main);

// After OK in the options dialog: the status bar, the recent files, the background picture and
// every window's texts follow the application state.
void applyToWindows(frmMain &main);

// Pops the symbols menu up at a point of the screen, rebuilt from the symbol table.
void popUpSymbolsMenu(frmMain &main, const QPoint &globalPosition);
// Types a symbol picked from the menu into the last word box of the test window while one is
// open, else of the active dictionary window. Nothing happens when there is no such box.
void typePickedSymbol(frmMain &main, const QString &text);

} // namespace OptionsCommands
