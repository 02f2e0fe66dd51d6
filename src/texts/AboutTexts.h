// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The About box.
struct AboutTextsRecord
{
    QString caption;       // 0
    QString lblUsername;   // 1
    QString versionPrefix; // 2
    // Not rows: outside RowCount and row(), reached by name only.
    QString lblWarning;    // the notice at the bottom of the box
};

class AboutTexts : public TextTable<AboutTexts, AboutTextsRecord, 3, 1>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
