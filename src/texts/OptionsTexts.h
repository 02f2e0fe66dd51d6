// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The options dialog.
struct OptionsTextsRecord
{
    QString caption;          // 0
    QString lblFont;          // 1
    QString lblUsername;      // 2
    QString chkGood;          // 3
    QString chkRecentFiles;   // 4
    QString chkShowGrid;      // 5
    QString chkShowTips;      // 6
    QString chkShowSF;        // 7
    QString chkShowStatusbar; // 8
    QString chkWrong;         // 9
    QString chkPicture;       // 10
    QString chkStretch;       // 11
    QString cmdAddSymbol;     // 12
    QString cmdEditSymbol;    // 13
    QString cmdRemoveSymbol;  // 14
    QString cmdToolbars;      // 15
    QString cmdFont;          // 16
    QString cmdAssociate;     // 17
    QString fraView;          // 18
    QString fraPictures;      // 19
    QString fraLanguage;      // 20
    QString fraUser;          // 21
    QString fraSymbols;       // 22
    QString fraSounds;        // 23
    QString languageHeader;   // 24: columns of lstSymbols
    QString symbolHeader;     // 25
    QString shortcutHeader;   // 26
    QString tabView;          // 27: tabs of Tab1
    QString tabPictures;      // 28
    QString tabLanguage;      // 29
    QString tabUser;          // 30
    QString tabSounds;        // 31
    QString tabSymbols;       // 32
    QString tabLearning;      // 33
    QString fraLearning;      // 34
    QString lblRetention;     // 35
    QString lblNewPerDay;     // 36
    QString lblRetentionHint; // 37
};

class OptionsTexts : public TextTable<OptionsTexts, OptionsTextsRecord, 38>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
