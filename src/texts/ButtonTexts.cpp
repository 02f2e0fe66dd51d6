// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/ButtonTexts.h"

using namespace Qt::Literals::StringLiterals;

const ButtonTexts::Fields &ButtonTexts::fields()
{
    static constexpr Fields rows{
        &ButtonTextsRecord::yes,
        &ButtonTextsRecord::no,
        &ButtonTextsRecord::ok,
        &ButtonTextsRecord::cancel,
        &ButtonTextsRecord::close,
        &ButtonTextsRecord::help,
        &ButtonTextsRecord::options,
    };
    return rows;
}

void ButtonTexts::fill()
{
    ButtonTextsRecord english{
        .yes = u"&Yes"_s,
        .no = u"&No"_s,
        .ok = u"&OK"_s,
        .cancel = u"&Cancel"_s,
        .close = u"&Close"_s,
        .help = u"&Help"_s,
        .options = u"O&ptions"_s,
    };
    ButtonTextsRecord dutch{
        .yes = u"&Ja"_s,
        .no = u"&Nee"_s,
        .ok = u"&OK"_s,
        .cancel = u"&Annuleren"_s,
        .close = u"&Sluiten"_s,
        .help = u"&Help"_s,
        .options = u"O&pties"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
