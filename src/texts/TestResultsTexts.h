// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The test results dialog.
struct TestResultsTextsRecord
{
    QString caption;               // 0
    QString fraResults;            // 1
    QString cmdSave;               // 2
    QString cmdTest;               // 3
    QString lblQuestions;          // 4
    QString lblCorrect;            // 5
    QString lblPerCorrect;         // 6
    QString lblWrong;              // 7
    QString lblPerWrong;           // 8
    QString judgement1;            // 9
    QString judgement2;            // 10
    QString judgement3;            // 11
    QString judgement4;            // 12
    QString judgement5;            // 13
    QString judgementNothingAsked; // 14
};

class TestResultsTexts : public TextTable<TestResultsTexts, TestResultsTextsRecord, 15>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
