// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The tip of the day.
struct TipTextsRecord
{
    QString caption;              // 0
    QString cmdNextTip;           // 1
    QString cmdTour;              // 2
    QString lblDidYouKnow;        // 3
    QString chkLoadTipsAtStartup; // 4
    // Not a row: shown in place of a tip when the tips file is missing; %1 is its file name.
    QString tipsNotFound;
};

class TipTexts : public TextTable<TipTexts, TipTextsRecord, 5, 1>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
