// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SelectFileTexts.h"

using namespace Qt::Literals::StringLiterals;

const SelectFileTexts::Fields &SelectFileTexts::fields()
{
    static constexpr Fields rows{
        &SelectFileTextsRecord::caption,
        &SelectFileTextsRecord::fraFileOptions,
        &SelectFileTextsRecord::optNewDictionary,
        &SelectFileTextsRecord::optOpenDictionary,
        &SelectFileTextsRecord::optRecentFile,
        &SelectFileTextsRecord::chkShow,
    };
    return rows;
}

void SelectFileTexts::fill()
{
    SelectFileTextsRecord english{
        .caption = u"Select file"_s,
        .fraFileOptions = u"File options"_s,
        .optNewDictionary = u"Create a &new file"_s,
        .optOpenDictionary = u"Open an &existing file"_s,
        .optRecentFile = u"Open a &recent file:"_s,
        .chkShow = u"&Show this screen at startup"_s,
    };
    SelectFileTextsRecord dutch{
        .caption = u"Selecteer bestand"_s,
        .fraFileOptions = u"Bestand opties"_s,
        .optNewDictionary = u"Maak een &nieuw bestand"_s,
        .optOpenDictionary = u"Open een &bestaand bestand"_s,
        .optRecentFile = u"Open &recent bestand"_s,
        .chkShow = u"&Toon dit scherm tijdens het opstarten"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
