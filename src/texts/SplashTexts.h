// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The splash window. Filled early, before the splash is shown.
struct SplashTextsRecord
{
    QString lblStatus;     // 0
    QString versionPrefix; // 1
    // Not rows: outside RowCount and row(), reached by name only.
    QString lblNotice1;    // the two notice lines
    QString lblNotice2;
};

class SplashTexts : public TextTable<SplashTexts, SplashTextsRecord, 2, 2>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadStartupTexts().
    static void fill();
};
