#pragma once

#include <QList>
#include <QtGlobal>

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
    // The pages confirmed last (at most MaxTestPages); empty means no page filter applies.
    QList<qint16> pageList;

    bool isTyped() const { return mode == AnswerMode::TypedIgnoringCase || mode == AnswerMode::TypedMatchingCase; }
};

TestSettings &CurrentTestSettings();
