// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// Button captions shared by the dialogs. Filled early: the splash and the first dialogs need them.
struct ButtonTextsRecord
{
    QString yes;     // 0
    QString no;      // 1
    QString ok;      // 2: cmdOk / cmdOK
    QString cancel;  // 3
    QString close;   // 4: cmdClose, and cmdCancel of frmSearch
    QString help;    // 5
    QString options; // 6
};

class ButtonTexts : public TextTable<ButtonTexts, ButtonTextsRecord, 7>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadStartupTexts().
    static void fill();
};
