// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The toolbars dialog.
struct ToolbarsTextsRecord
{
    QString caption;     // 0
    QString lblSelect;   // 1
    QString mainToolbar; // 2
    QString editToolbar; // 3
};

class ToolbarsTexts : public TextTable<ToolbarsTexts, ToolbarsTextsRecord, 4>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
