// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selftest/TestPages.h"

// Which entries become questions.
enum class TestScope { AllEntries, Pages, Selection };
// How answers are given and checked.
enum class AnswerMode { TypedIgnoringCase, TypedMatchingCase, WithoutTyping, MultipleChoice };
// The order of the questions.
enum class QuestionOrder { Random, BeginToEnd, EndToBegin };

// The test choices shared by every open dictionary, kept in memory for the run. The per-
// dictionary part (given and asked languages, the pages text) is the slot's TestSelection.
struct TestSettings {
    TestScope scope = TestScope::AllEntries;
    AnswerMode mode = AnswerMode::TypedIgnoringCase;
    QuestionOrder order = QuestionOrder::Random;
    // The pages confirmed last; empty means no page filter applies.
    PageList pageList;
    // A typed answer right but for its accents counts as right (with a note).
    bool acceptAccents = false;

    bool isTyped() const { return mode == AnswerMode::TypedIgnoringCase || mode == AnswerMode::TypedMatchingCase; }
};

TestSettings &CurrentTestSettings();
