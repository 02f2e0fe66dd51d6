// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/TestResultsTexts.h"

using namespace Qt::Literals::StringLiterals;

const TestResultsTexts::Fields &TestResultsTexts::fields()
{
    static constexpr Fields rows{
        &TestResultsTextsRecord::caption,
        &TestResultsTextsRecord::fraResults,
        &TestResultsTextsRecord::cmdSave,
        &TestResultsTextsRecord::cmdTest,
        &TestResultsTextsRecord::lblQuestions,
        &TestResultsTextsRecord::lblCorrect,
        &TestResultsTextsRecord::lblPerCorrect,
        &TestResultsTextsRecord::lblWrong,
        &TestResultsTextsRecord::lblPerWrong,
        &TestResultsTextsRecord::judgement1,
        &TestResultsTextsRecord::judgement2,
        &TestResultsTextsRecord::judgement3,
        &TestResultsTextsRecord::judgement4,
        &TestResultsTextsRecord::judgement5,
        &TestResultsTextsRecord::judgementNothingAsked,
    };
    return rows;
}

void TestResultsTexts::fill()
{
    TestResultsTextsRecord english{
        .caption = u"Test results"_s,
        .fraResults = u"Results"_s,
        .cmdSave = u"&Save wrong words"_s,
        .cmdTest = u"&Test wrong words"_s,
        .lblQuestions = u"Number of questions:"_s,
        .lblCorrect = u"Correct:"_s,
        .lblPerCorrect = u"% correct:"_s,
        .lblWrong = u"Wrong:"_s,
        .lblPerWrong = u"% wrong:"_s,
        .judgement1 = u"Judgment: You are soooo stupid...!"_s,
        .judgement2 = u"Judgment: You better learn this again!"_s,
        .judgement3 = u"Judgment: Not very good. Learn these wrong words again!"_s,
        .judgement4 = u"Judgment: These results are OK. If you wish you can learn and test your wrong words again!"_s,
        .judgement5 = u"Judgment: This is amazing! You are such a clever boy/girl! Why do you even go to school?"_s,
        .judgementNothingAsked = u"Judgment: Is there anything to judge?"_s,
    };
    TestResultsTextsRecord dutch{
        .caption = u"Overhoor resultaten"_s,
        .fraResults = u"Resultaten"_s,
        .cmdSave = u"&Sla foute woorden op"_s,
        .cmdTest = u"&Overhoor foute woorden"_s,
        .lblQuestions = u"Aantal vragen:"_s,
        .lblCorrect = u"Goed:"_s,
        .lblPerCorrect = u"% goed:"_s,
        .lblWrong = u"Fout:"_s,
        .lblPerWrong = u"% fout:"_s,
        .judgement1 = u"Beoordeling: Jij bent écht dom...!"_s,
        .judgement2 = u"Beoordeling: Dit kun je beter opnieuw leren!"_s,
        .judgement3 = u"Beoordeling: Het is niet echt goed. Leer je woorden nog een keer!"_s,
        .judgement4 = u"Beoordeling: Dit is wel OK. Je zou je foute woorden nog een keer kunnen overhoren!"_s,
        .judgement5 = u"Beoordeling: Dit is geweldig! Jij bent echt slim! Waarom ga je nog naar school?"_s,
        .judgementNothingAsked = u"Beoordeling: Is hier iets aan te beoordelen?"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
