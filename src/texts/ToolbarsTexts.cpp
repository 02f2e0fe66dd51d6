// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/ToolbarsTexts.h"

using namespace Qt::Literals::StringLiterals;

const ToolbarsTexts::Fields &ToolbarsTexts::fields()
{
    static constexpr Fields rows{
        &ToolbarsTextsRecord::caption,
        &ToolbarsTextsRecord::lblSelect,
        &ToolbarsTextsRecord::mainToolbar,
        &ToolbarsTextsRecord::editToolbar,
    };
    return rows;
}

void ToolbarsTexts::fill()
{
    ToolbarsTextsRecord english{
        .caption = u"Toolbars"_s,
        .lblSelect = u"Select the toolbars you want to view"_s,
        .mainToolbar = u"Main toolbar"_s,
        .editToolbar = u"Edit toolbar"_s,
    };
    ToolbarsTextsRecord dutch{
        .caption = u"Werkbalken"_s,
        .lblSelect = u"Selecteer de werkbalken naar keuze"_s,
        .mainToolbar = u"Hoofd werkbalk"_s,
        .editToolbar = u"Bewerk toolbar"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
