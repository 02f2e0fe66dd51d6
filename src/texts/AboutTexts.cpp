// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/AboutTexts.h"

using namespace Qt::Literals::StringLiterals;

const AboutTexts::Fields &AboutTexts::fields()
{
    static constexpr Fields rows{
        &AboutTextsRecord::caption,
        &AboutTextsRecord::lblUsername,
        &AboutTextsRecord::versionPrefix,
    };
    return rows;
}

void AboutTexts::fill()
{
    AboutTextsRecord english{
        .caption = u"About Wordfolio"_s,
        .lblUsername = u"Username:"_s,
        .versionPrefix = u"Version:"_s,
        .lblWarning = u"Wordfolio comes without any warranty, to the extent permitted by law. The dictionaries made with it belong to their makers."_s,
    };
    AboutTextsRecord dutch{
        .caption = u"Over Wordfolio"_s,
        .lblUsername = u"Gebruikersnaam:"_s,
        .versionPrefix = u"Versie:"_s,
        .lblWarning = u"Wordfolio wordt geleverd zonder enige garantie, voor zover de wet dat toestaat. De dictionaries die ermee gemaakt worden, zijn eigendom van hun makers."_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
