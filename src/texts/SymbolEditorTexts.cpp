// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SymbolEditorTexts.h"

using namespace Qt::Literals::StringLiterals;

const SymbolEditorTexts::Fields &SymbolEditorTexts::fields()
{
    static constexpr Fields rows{
        &SymbolEditorTextsRecord::captionNew,
        &SymbolEditorTextsRecord::captionEdit,
        &SymbolEditorTextsRecord::lblLanguage,
        &SymbolEditorTextsRecord::lblSymbol,
        &SymbolEditorTextsRecord::lblShortcut,
    };
    return rows;
}

void SymbolEditorTexts::fill()
{
    SymbolEditorTextsRecord english{
        .captionNew = u"New Symbol"_s,
        .captionEdit = u"Edit Symbol"_s,
        .lblLanguage = u"Language"_s,
        .lblSymbol = u"Symbol"_s,
        .lblShortcut = u"Shortcut-key"_s,
    };
    SymbolEditorTextsRecord dutch{
        .captionNew = u"Nieuw Symbool"_s,
        .captionEdit = u"Symbool bewerken"_s,
        .lblLanguage = u"Taal"_s,
        .lblSymbol = u"Symbool"_s,
        .lblShortcut = u"Snelkoppelingtoets"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
