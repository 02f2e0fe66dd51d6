// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The start-up dialog.
struct SelectFileTextsRecord
{
    QString caption;           // 0
    QString fraFileOptions;    // 1
    QString optNewDictionary;  // 2
    QString optOpenDictionary; // 3
    QString optRecentFile;     // 4
    QString chkShow;           // 5
};

class SelectFileTexts : public TextTable<SelectFileTexts, SelectFileTextsRecord, 6>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
