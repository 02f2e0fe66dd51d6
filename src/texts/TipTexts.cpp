// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/TipTexts.h"

using namespace Qt::Literals::StringLiterals;

const TipTexts::Fields &TipTexts::fields()
{
    static constexpr Fields rows{
        &TipTextsRecord::caption,
        &TipTextsRecord::cmdNextTip,
        &TipTextsRecord::cmdTour,
        &TipTextsRecord::lblDidYouKnow,
        &TipTextsRecord::chkLoadTipsAtStartup,
    };
    return rows;
}

void TipTexts::fill()
{
    TipTextsRecord english{
        .caption = u"Tip of the day"_s,
        .cmdNextTip = u"&Next tip"_s,
        .cmdTour = u"&Tour"_s,
        .lblDidYouKnow = u"Did you know..."_s,
        .chkLoadTipsAtStartup = u"&Show at startup"_s,
        .tipsNotFound = u"That the %1 file was not found? \nReinstall the application."_s,
    };
    TipTextsRecord dutch{
        .caption = u"Tip van de dag"_s,
        .cmdNextTip = u"&Volgende tip"_s,
        .cmdTour = u"&Rondleiding"_s,
        .lblDidYouKnow = u"Wist je dat..."_s,
        .chkLoadTipsAtStartup = u"&Toon bij het opstarten"_s,
        .tipsNotFound = u"Dat het bestand %1 niet gevonden kon worden? \nInstalleer het programma opnieuw."_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
