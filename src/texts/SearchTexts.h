// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The find dialog.
struct SearchTextsRecord
{
    QString caption;       // 0
    QString cmdOk;         // 1
    QString lblWhatToFind; // 2
};

class SearchTexts : public TextTable<SearchTexts, SearchTextsRecord, 3>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
