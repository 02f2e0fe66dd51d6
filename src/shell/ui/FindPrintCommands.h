// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmMain;
class frmSearch;

// The frame's find, print and properties commands: Find (Ctrl+F and the edit toolbar's find
// button) shows the find dialog beside the frame, F3 finds the next match of the text searched
// last; Print (Ctrl+P and the main toolbar's print button) prints the active dictionary;
// Properties shows its properties.
namespace FindPrintCommands {

void connectTo(frmMain &main);

// The frame's find dialog, made when first asked for; it is kept (hidden) when closed, so F3
// can go on with its text.
frmSearch &findDialog(frmMain &main);
void showFind(frmMain &main);
void findNext(frmMain &main);
void print(frmMain &main);
void showProperties(frmMain &main);

} // namespace FindPrintCommands
