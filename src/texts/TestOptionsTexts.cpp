// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/TestOptionsTexts.h"

using namespace Qt::Literals::StringLiterals;

const TestOptionsTexts::Fields &TestOptionsTexts::fields()
{
    static constexpr Fields rows{
        &TestOptionsTextsRecord::caption,
        &TestOptionsTextsRecord::fraLanguages,
        &TestOptionsTextsRecord::fraWhat,
        &TestOptionsTextsRecord::fraTyping,
        &TestOptionsTextsRecord::fraSequence,
        &TestOptionsTextsRecord::cmdGiven,
        &TestOptionsTextsRecord::cmdAsked,
        &TestOptionsTextsRecord::cmdBack,
        &TestOptionsTextsRecord::optAll,
        &TestOptionsTextsRecord::optPages,
        &TestOptionsTextsRecord::optSelection,
        &TestOptionsTextsRecord::optWithTyping,
        &TestOptionsTextsRecord::optWithoutTyping,
        &TestOptionsTextsRecord::optMultipleChoice,
        &TestOptionsTextsRecord::chkCaseSensitive,
        &TestOptionsTextsRecord::optRandom,
        &TestOptionsTextsRecord::optStartEnd,
        &TestOptionsTextsRecord::optEndStart,
        &TestOptionsTextsRecord::lblGiven,
        &TestOptionsTextsRecord::lblAsked,
        &TestOptionsTextsRecord::lblEG,
        &TestOptionsTextsRecord::optSelectionTip,
    };
    return rows;
}

void TestOptionsTexts::fill()
{
    TestOptionsTextsRecord english{
        .caption = u"Test options"_s,
        .fraLanguages = u"Languages available for testing"_s,
        .fraWhat = u"What to test?"_s,
        .fraTyping = u"Typing options"_s,
        .fraSequence = u"Sequence options"_s,
        .cmdGiven = u"&Question >"_s,
        .cmdAsked = u"&Answer >"_s,
        .cmdBack = u"< &Back"_s,
        .optAll = u"Test &all"_s,
        .optPages = u"Which &pages do you want to test?"_s,
        .optSelection = u"Test &selection"_s,
        .optWithTyping = u"Test &with typing"_s,
        .optWithoutTyping = u"Test &without typing"_s,
        .optMultipleChoice = u"&Multiple Choice"_s,
        .chkCaseSensitive = u"&Case sensitive"_s,
        .optRandom = u"&Random"_s,
        .optStartEnd = u"&Begin -> End"_s,
        .optEndStart = u"&End -> Begin"_s,
        .lblGiven = u"Test in:"_s,
        .lblAsked = u"Your answer in:"_s,
        .lblEG = u"E.g.: 1,4-7,11"_s,
        .optSelectionTip = u"First select what you want to test."_s,
        .chkAccents = u"Accept answers that differ only in acce&nts"_s,
    };
    TestOptionsTextsRecord dutch{
        .caption = u"Overhoor opties"_s,
        .fraLanguages = u"Te overhoren talen"_s,
        .fraWhat = u"Wat te overhoren?"_s,
        .fraTyping = u"Overhoor opties"_s,
        .fraSequence = u"Volgorde opties"_s,
        .cmdGiven = u"&Vraag >"_s,
        .cmdAsked = u"&Antwoord >"_s,
        .cmdBack = u"< &Terug"_s,
        .optAll = u"Overhoor &alles"_s,
        .optPages = u"Welke &pagina's wil je overhoren?"_s,
        .optSelection = u"Overhoor &selectie"_s,
        .optWithTyping = u"&Met woordinvoer"_s,
        .optWithoutTyping = u"&Zonder woordinvoer"_s,
        .optMultipleChoice = u"&Multiple Choice"_s,
        .chkCaseSensitive = u"&Hoofdletter gevoelig"_s,
        .optRandom = u"&Door elkaar"_s,
        .optStartEnd = u"&Begin -> Einde"_s,
        .optEndStart = u"&Einde -> Begin"_s,
        .lblGiven = u"Overhoren in:"_s,
        .lblAsked = u"Jouw antwoord in:"_s,
        .lblEG = u"V.b.: 1,4-7,11"_s,
        .optSelectionTip = u"Selecteer eerst wat je wilt overhoren."_s,
        .chkAccents = u"Antwoorden goed rekenen die alleen in a&ccenten verschillen"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
