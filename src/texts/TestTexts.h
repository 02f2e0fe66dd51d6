// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The test window.
struct TestTextsRecord
{
    QString caption;           // 0
    QString captionWrongWords; // 1: caption when re-testing wrong words
    QString fraWords;          // 2
    QString fraScore;          // 3
    QString cmdCheck;          // 4: cmdCheckNext before the answer is marked
    QString cmdNext;           // 5: cmdCheckNext after it is marked
    QString cmdStart;          // 6: cmdStartStop while no test runs
    QString cmdStop;           // 7: cmdStartStop while a test runs
    QString cmdOptions;        // 8
    QString cmdSymbols;        // 9
    QString lblLanguage;       // 10: also lblMultiLanguage; followed by "1:" or "2:"
    QString lblCorrect;        // 11
    QString lblWrong;          // 12
    QString lblPerCorrect;     // 13
    QString lblQuestions;      // 14
    QString lblAked;           // 15
    QString optAnswer;         // 16: followed by a blank and 1 to 4
    QString verdictCorrect;    // 17
    QString verdictWrong;      // 18
    QString pagePrefix;        // 19
    QString hintFirstTwo;      // 20
    QString hintLastTwo;       // 21
    QString hintFirstLast;     // 22
    // Not rows: the learner's own verdicts and what the window says about an answer.
    QString cmdCountRight;     // after a wrong verdict: count the answer as right
    QString cmdKnewIt;         // without typing, once the answer shows
    QString cmdDidNotKnow;
    QString yourAnswer;        // followed by a blank and the typed answer
    QString rightAnswer;       // followed by a blank and the right answer
    QString mindAccents;       // followed by a blank and the right answer
    QString questionOf;        // %1 the question on screen, %2 the number of questions
};

class TestTexts : public TextTable<TestTexts, TestTextsRecord, 23, 7>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
