// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/SplashTexts.h"

using namespace Qt::Literals::StringLiterals;

const SplashTexts::Fields &SplashTexts::fields()
{
    static constexpr Fields rows{
        &SplashTextsRecord::lblStatus,
        &SplashTextsRecord::versionPrefix,
    };
    return rows;
}

void SplashTexts::fill()
{
    SplashTextsRecord english{
        .lblStatus = u"Loading..."_s,
        .versionPrefix = u"Version:"_s,
        .lblNotice1 = u"A vocabulary trainer for learners of foreign languages."_s,
        .lblNotice2 = u"Keep your word lists and test yourself on them."_s,
    };
    SplashTextsRecord dutch{
        .lblStatus = u"Bezig met laden..."_s,
        .versionPrefix = u"Versie:"_s,
        .lblNotice1 = u"Een woordentrainer voor wie vreemde talen leert."_s,
        .lblNotice2 = u"Houd je woordenlijsten bij en overhoor jezelf."_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
