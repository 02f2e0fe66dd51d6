// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/TestTexts.h"

using namespace Qt::Literals::StringLiterals;

const TestTexts::Fields &TestTexts::fields()
{
    static constexpr Fields rows{
        &TestTextsRecord::caption,
        &TestTextsRecord::captionWrongWords,
        &TestTextsRecord::fraWords,
        &TestTextsRecord::fraScore,
        &TestTextsRecord::cmdCheck,
        &TestTextsRecord::cmdNext,
        &TestTextsRecord::cmdStart,
        &TestTextsRecord::cmdStop,
        &TestTextsRecord::cmdOptions,
        &TestTextsRecord::cmdSymbols,
        &TestTextsRecord::lblLanguage,
        &TestTextsRecord::lblCorrect,
        &TestTextsRecord::lblWrong,
        &TestTextsRecord::lblPerCorrect,
        &TestTextsRecord::lblQuestions,
        &TestTextsRecord::lblAked,
        &TestTextsRecord::optAnswer,
        &TestTextsRecord::verdictCorrect,
        &TestTextsRecord::verdictWrong,
        &TestTextsRecord::pagePrefix,
        &TestTextsRecord::hintFirstTwo,
        &TestTextsRecord::hintLastTwo,
        &TestTextsRecord::hintFirstLast,
    };
    return rows;
}

void TestTexts::fill()
{
    TestTextsRecord english{
        .caption = u"Test yourself"_s,
        .captionWrongWords = u"Test yourself (wrong words)"_s,
        .fraWords = u"&Words"_s,
        .fraScore = u"Score"_s,
        .cmdCheck = u"&Check"_s,
        .cmdNext = u"&Next"_s,
        .cmdStart = u"S&tart"_s,
        .cmdStop = u"S&top"_s,
        .cmdOptions = u"H&ow do you want to be tested?"_s,
        .cmdSymbols = u"S&ymbols"_s,
        .lblLanguage = u"Language"_s,
        .lblCorrect = u"Correct:"_s,
        .lblWrong = u"Wrong:"_s,
        .lblPerCorrect = u"% correct:"_s,
        .lblQuestions = u"Number of questions:"_s,
        .lblAked = u"Questions asked:"_s,
        .optAnswer = u"Answer"_s,
        .verdictCorrect = u"CORRECT!"_s,
        .verdictWrong = u"WRONG!"_s,
        .pagePrefix = u"Page"_s,
        .hintFirstTwo = u"First two letters:"_s,
        .hintLastTwo = u"Last two letters:"_s,
        .hintFirstLast = u"First and last letter:"_s,
        .cmdCountRight = u"Count as &right"_s,
        .cmdKnewIt = u"I &knew it"_s,
        .cmdDidNotKnow = u"I &didn't"_s,
        .yourAnswer = u"Your answer:"_s,
        .rightAnswer = u"Right:"_s,
        .mindAccents = u"Mind the accents:"_s,
        .questionOf = u"Question %1 of %2"_s,
    };
    TestTextsRecord dutch{
        .caption = u"Overhoor jezelf"_s,
        .captionWrongWords = u"Overhoor jezelf (foute woorden)"_s,
        .fraWords = u"&Woorden"_s,
        .fraScore = u"Score"_s,
        .cmdCheck = u"&Check"_s,
        .cmdNext = u"&Volgend"_s,
        .cmdStart = u"S&tart"_s,
        .cmdStop = u"S&top"_s,
        .cmdOptions = u"H&oe wil je overhoord worden?"_s,
        .cmdSymbols = u"S&ymbolen"_s,
        .lblLanguage = u"Taal"_s,
        .lblCorrect = u"Goed:"_s,
        .lblWrong = u"Fout:"_s,
        .lblPerCorrect = u"% goed:"_s,
        .lblQuestions = u"Aantal vragen:"_s,
        .lblAked = u"Aantal gevraagd:"_s,
        .optAnswer = u"Antwoord"_s,
        .verdictCorrect = u"GOED!"_s,
        .verdictWrong = u"FOUT!"_s,
        .pagePrefix = u"Pagina"_s,
        .hintFirstTwo = u"Eerste twee letters:"_s,
        .hintLastTwo = u"Laatste twee letters:"_s,
        .hintFirstLast = u"Eerste en laatste letter:"_s,
        .cmdCountRight = u"Toch &goed rekenen"_s,
        .cmdKnewIt = u"I&k wist het"_s,
        .cmdDidNotKnow = u"Ik wist het &niet"_s,
        .yourAnswer = u"Jouw antwoord:"_s,
        .rightAnswer = u"Goed:"_s,
        .mindAccents = u"Let op de accenten:"_s,
        .questionOf = u"Vraag %1 van %2"_s,
    };
    setRecords(std::move(english), std::move(dutch));
}
