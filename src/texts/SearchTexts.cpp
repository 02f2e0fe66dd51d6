// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SearchTexts.h"

using namespace Qt::Literals::StringLiterals;

const SearchTexts::Fields &SearchTexts::fields()
{
    static constexpr Fields rows{
        &SearchTextsRecord::caption,
        &SearchTextsRecord::cmdOk,
        &SearchTextsRecord::lblWhatToFind,
    };
    return rows;
}

void SearchTexts::fill()
{
    SearchTextsRecord english{
        .caption = u"Search"_s,
        .cmdOk = u"&Next word"_s,
        .lblWhatToFind = u"Type the text you want to find:"_s,
    };
    SearchTextsRecord dutch{
        .caption = u"Zoeken"_s,
        .cmdOk = u"&Volgend woord"_s,
        .lblWhatToFind = u"Tik hier wat je wilt zoeken:"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
