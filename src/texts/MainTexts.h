// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// Status bar, progress texts and toolbar tooltips of the main window.
struct MainTextsRecord
{
    QString usedBy;         // 0: followed by a blank and the user name
    QString opening;        // 1
    QString saving;         // 2
    QString printing;       // 3
    QString copying;        // 4
    QString pasting;        // 5
    QString searching;      // 6
    QString helpHint;       // 7
    QString tipNew;         // 8
    QString tipOpen;        // 9
    QString tipSave;        // 10
    QString tipPrint;       // 11
    QString tipTest;        // 12
    QString tipOptions;     // 13
    QString tipHelp;        // 14
    QString tipAddLanguage; // 15
    QString tipCut;         // 16
    QString tipCopy;        // 17
    QString tipPaste;       // 18
    QString tipFind;        // 19
    QString tipDelete;      // 20
    QString tipUndo;        // 21
    QString tipSymbols;     // 22
    QString pageOf;         // 23: %1 the page, %2 the number of pages
    QString wordCountOne;   // 24: after the number, in the status bar
    QString wordCountMany;  // 25: after the number
    QString helpCaption;    // 26
    QString helpBack;       // 27
    QString helpOpenInBrowser; // 28
    QString noBrowser;      // 29
    QString tipLearn;       // 30
};

class MainTexts : public TextTable<MainTexts, MainTextsRecord, 31>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
