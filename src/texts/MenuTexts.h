// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// Captions of the main window's menu entries, applied by frmMain::SetAPL.
struct MenuTextsRecord
{
    QString mnuFile;             // 0
    QString mnuNewDictionary;    // 1
    QString mnuOpenDictionary;   // 2
    QString mnuCloseDictionary;  // 3
    QString mnuDeleteDictionary; // 4
    QString mnuSaveDictionary;   // 5
    QString mnuSaveDictionaryAs; // 6
    QString mnuImportDictionary; // 7
    QString mnuPrint;            // 8
    QString mnuProperties;       // 9
    QString mnuExit;             // 10
    QString mnuEdit;             // 11
    QString mnuUndo;             // 12
    QString mnuCut;              // 13
    QString mnuCopy;             // 14
    QString mnuCopySpecial;      // 15
    QString mnuPaste;            // 16
    QString mnuDelete;           // 17
    QString mnuSelectAll;        // 18
    QString mnuFind;             // 19
    QString mnuView;             // 20
    QString mnuToolbars;         // 21
    QString mnuOptions;          // 22
    QString mnuDictionary;       // 23
    QString mnuAddLanguageMenu;  // 24
    QString mnuTest;             // 25
    QString mnuWindow;           // 26
    QString mnuTileHorizantally; // 27
    QString mnuTileVertically;   // 28
    QString mnuCascade;          // 29
    QString mnuArrangeIcons;     // 30
    QString mnuHelp;             // 31
    QString mnuHelpTopics;       // 32
    QString mnuTour;             // 33
    QString mnuTips;             // 34
    QString mnuAbout;            // 35
    QString mnuEditSymbols;      // 36
    QString mnuSortAZ;           // 37
    QString mnuSortZA;           // 38
    QString mnuAddLanguage;      // 39
    QString mnuRenameLanguage;   // 40
    QString mnuDeleteLanguage;   // 41
    QString mnuExportDictionary; // 42
    QString mnuPrintPreview;     // 43
    QString mnuFindNext;         // 44
    QString mnuRedo;             // 45
    QString mnuLearn;            // 46
    QString mnuStatistics;       // 47
    QString mnuExportHistory;    // 48
    QString mnuForgetHistory;    // 49
};

class MenuTexts : public TextTable<MenuTexts, MenuTextsRecord, 50>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
