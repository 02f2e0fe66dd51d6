// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The test options dialog.
struct TestOptionsTextsRecord
{
    QString caption;           // 0
    QString fraLanguages;      // 1
    QString fraWhat;           // 2
    QString fraTyping;         // 3
    QString fraSequence;       // 4
    QString cmdGiven;          // 5
    QString cmdAsked;          // 6
    QString cmdBack;           // 7: cmdGivenBack and cmdAskedBack
    QString optAll;            // 8
    QString optPages;          // 9
    QString optSelection;      // 10
    QString optWithTyping;     // 11
    QString optWithoutTyping;  // 12
    QString optMultipleChoice; // 13
    QString chkCaseSensitive;  // 14
    QString optRandom;         // 15
    QString optStartEnd;       // 16
    QString optEndStart;       // 17
    QString lblGiven;          // 18
    QString lblAsked;          // 19
    QString lblEG;             // 20
    QString optSelectionTip;   // 21: tooltip of optSelection
    // Not a row: the typed answers' leniency for accents.
    QString chkAccents;
};

class TestOptionsTexts : public TextTable<TestOptionsTexts, TestOptionsTextsRecord, 22, 1>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
