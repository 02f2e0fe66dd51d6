// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/DictionaryTexts.h"

using namespace Qt::Literals::StringLiterals;

const DictionaryTexts::Fields &DictionaryTexts::fields()
{
    static constexpr Fields rows{
        &DictionaryTextsRecord::caption,
        &DictionaryTextsRecord::fraWords,
        &DictionaryTextsRecord::lblUitleg,
        &DictionaryTextsRecord::chkInsert,
        &DictionaryTextsRecord::fraWordsTip,
        &DictionaryTextsRecord::cmdAddTip,
        &DictionaryTextsRecord::newWord,
        &DictionaryTextsRecord::pageHeader,
        &DictionaryTextsRecord::languageHeader,
        &DictionaryTextsRecord::testing,
        &DictionaryTextsRecord::lblStatus,
    };
    return rows;
}

void DictionaryTexts::fill()
{
    DictionaryTextsRecord english{
        .caption = u"Dictionary"_s,
        .fraWords = u"Enter words"_s,
        .lblUitleg = u"Click here for help"_s,
        .chkInsert = u"Insert word"_s,
        .fraWordsTip = u"To add a word, first press Enter, then edit the word. To edit, select word, and edit."_s,
        .cmdAddTip = u"Add new word"_s,
        .newWord = u"New Word"_s,
        .pageHeader = u"Page"_s,
        .languageHeader = u"Language"_s,
        .testing = u"Testing"_s,
        .lblStatus = u"Working..."_s,
    };
    DictionaryTextsRecord dutch{
        .caption = u"Dictionary"_s,
        .fraWords = u"Woord invoer"_s,
        .lblUitleg = u"Klik hier voor uitleg"_s,
        .chkInsert = u"Woord tussenvoegen"_s,
        .fraWordsTip = u"Om een woord toe te voegen, druk eerst op Enter, tik dan het woord in. Voor wijzigingen, selecteer het woord en wijzig."_s,
        .cmdAddTip = u"Nieuw woord toevoegen"_s,
        .newWord = u"Nieuw Woord"_s,
        .pageHeader = u"Pag."_s,
        .languageHeader = u"Taal"_s,
        .testing = u"Overhoren"_s,
        .lblStatus = u"Bezig..."_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
