// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The dictionary properties dialog.
struct PropertiesTextsRecord
{
    QString caption;                 // 0
    QString fraFileProperties;       // 1
    QString fraDictionaryProperties; // 2
    QString fraUserInfo;             // 3
    QString cmdClose;                // 4
    QString lblFileName;             // 5
    QString lblFilePath;             // 6
    QString lblWordCount;            // 7
    QString lblLanguageCount;        // 8
    QString lblLastSaved;            // 9
    QString notSavedYet;             // 10
    QString fileGone;                // 11
};

class PropertiesTexts : public TextTable<PropertiesTexts, PropertiesTextsRecord, 12>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
