// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// Prompts and titles of the one-line input dialog.
struct InputTextsRecord
{
    QString userNamePrompt;    // 0
    QString userNameTitle;     // 1
    QString newLanguagePrompt; // 2
    QString newLanguageTitle;  // 3
    QString renamePrompt;      // 4
    QString renameTitle;       // 5
};

class InputTexts : public TextTable<InputTexts, InputTextsRecord, 6>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
