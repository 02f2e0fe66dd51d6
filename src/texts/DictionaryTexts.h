// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The dictionary window, and the default headings and words of a new dictionary.
struct DictionaryTextsRecord
{
    QString caption;        // 0: followed by the running number, no blank
    QString fraWords;       // 1
    QString lblUitleg;      // 2
    QString chkInsert;      // 3
    QString fraWordsTip;    // 4: tooltip of fraWords
    QString cmdAddTip;      // 5: tooltip of cmdAdd
    QString newWord;        // 6: placeholder of a new entry or language
    QString pageHeader;     // 7
    QString languageHeader; // 8: followed by "1" or "2", no blank
    QString testing;        // 9: lblStatus while a test runs
    QString lblStatus;      // 10
};

class DictionaryTexts : public TextTable<DictionaryTexts, DictionaryTextsRecord, 11>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
