// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The symbol editor.
struct SymbolEditorTextsRecord
{
    QString captionNew;  // 0
    QString captionEdit; // 1
    QString lblLanguage; // 2
    QString lblSymbol;   // 3
    QString lblShortcut; // 4
};

class SymbolEditorTexts : public TextTable<SymbolEditorTexts, SymbolEditorTextsRecord, 5>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
