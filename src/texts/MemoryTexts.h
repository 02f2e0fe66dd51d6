// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// The learning memory: the statistics window, the status bar's count, Learn, and what the
// learner is told about the learning history.
struct MemoryTextsRecord
{
    QString caption;         // 0: the statistics window
    QString lblScope;        // 1
    QString scopeAll;        // 2
    QString scopeThis;       // 3: %1: its file name
    QString tabReviews;      // 4
    QString tabRight;        // 5
    QString tabDue;          // 6
    QString tabWords;        // 7
    QString chartReviews;    // 8
    QString chartRight;      // 9
    QString chartDue;        // 10
    QString chartWords;      // 11: %1: the file name, %2: the direction
    QString direction;       // 12: given and asked languages
    QString headerDate;      // 13: table headers
    QString headerReviews;   // 14
    QString headerRight;     // 15
    QString headerShare;     // 16
    QString headerDue;       // 17
    QString seriesWrong;     // 18
    QString headerStage;     // 19
    QString headerWords;     // 20
    QString stageNew;        // 21
    QString stageLearning;   // 22
    QString stageKnown;      // 23
    QString cmdCopy;         // 24
    QString noAnswers;       // 25
    QString noFile;          // 26
    QString dueToday;        // 27: the status bar
    QString learnCaption;    // 28: the test window of Learn
    QString nothingDue;      // 29
    QString saveFirst;       // 30
    QString chooseLanguages; // 31
    QString locked;          // 32: %1: the history's file
    QString readOnly;        // 33
    QString diskFull;        // 34
    QString damaged;         // 35
    QString tooNew;          // 36
    QString failed;          // 37
    QString systemReason;    // 38
    QString goesOn;          // 39
    QString cannotLearn;     // 40
    QString cannotShow;      // 41
    QString notForgotten;    // 42
    QString notExported;     // 43
    QString recovered;       // 44: %2: where the damaged file is
    QString forgetQuestion;  // 45: %1: the file name
    QString exportTitle;     // 46: the export's save dialog
    QString csvFilter;       // 47
    QString exportName;      // 48
    QString exportFailed;    // 49
};

class MemoryTexts : public TextTable<MemoryTexts, MemoryTextsRecord, 50>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
