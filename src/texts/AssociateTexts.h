// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The question whether to associate *.vcb files with the program.
struct AssociateTextsRecord
{
    QString caption;    // 0
    QString lblText;    // 1
    QString chkDontAsk; // 2
};

class AssociateTexts : public TextTable<AssociateTexts, AssociateTextsRecord, 3>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
