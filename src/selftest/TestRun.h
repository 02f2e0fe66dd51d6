// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selftest/TestSettings.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// How one question ended, once it is final: when the learner goes on to the next question or
// the test stops. A question that was never checked has no outcome.
struct QuestionOutcome {
    int entry = -1;
    bool right = false;
    bool hintUsed = false;
    // The learner counted a wrong answer as right (a typo they own); right is then true.
    bool countedAsRight = false;
};

// One test of a dictionary, without any window: the snapshot of the word list, the question
// list, the current question, the counts and the wrongly answered entries. Every random choice
// is drawn from the program's RandomSource, so a seeded source gives a repeatable test.
class TestRun
{
public:
    static constexpr int ChoiceCount = 4;

    // The word list as it stands: the language names (all columns but the page column) and
    // the entries in list order, each the page cell followed by one word per language.
    void setSnapshot(const QStringList &languages, const QList<QStringList> &entries);
    const QStringList &languages() const { return m_languages; }
    int languageCount() const { return int(m_languages.size()); }
    int entryCount() const { return int(m_entries.size()); }
    QString page(int entry) const;
    QString word(int entry, int language) const;
    const QStringList &entry(int index) const { return m_entries.at(index); }

    enum class Start { Started, NoWords, NeedFour };
    // Builds the question list (the whole snapshot, or the wrong words prepared by
    // prepareRetest), applies the scope and the order, and resets the counts. isSelected tells
    // whether an entry is selected in the word list (scope selection). The retest flag is used
    // up by this call.
    Start start(const TestSettings &settings, const std::function<bool(int)> &isSelected);
    // The scope applied to the question list in place, keeping the order of what stays.
    void applyScope(const TestSettings &settings, const std::function<bool(int)> &isSelected);
    void applyOrder(QuestionOrder order);

    // The next question; false when every question has been asked. The question on screen
    // before it is finished first.
    bool advance();
    int position() const { return m_position; }
    int questionCount() const { return int(m_questions.size()); }
    const QList<int> &questions() const { return m_questions; }
    int currentEntry() const;
    bool isRetest() const { return m_retest; }
    bool startedAsRetest() const { return m_startedAsRetest; }

    // Counts the current question as checked and as right or wrong (a wrong one joins the
    // wrong words). Once per question; the verdict may still change by countAsRight until the
    // question is finished.
    void record(bool right);
    bool isChecked() const { return m_current.checked; }
    bool isRight() const { return m_current.right; }
    // A wrong verdict of the current question becomes right: the counts and the wrong words
    // follow. False when there is no wrong verdict to change.
    bool countAsRight();
    bool isCountedAsRight() const { return m_current.countedAsRight; }
    // The learner asked for a hint on the current question.
    void noteHint() { m_current.hintUsed = m_position >= 0; }

    // Where the verdict of a question becomes final: called by advance() and when the test
    // stops; the listener hears each checked question once, with its final verdict.
    void finishQuestion();
    void setOutcomeListener(std::function<void(const QuestionOutcome &)> listener) { m_listener = std::move(listener); }

    int correctCount() const { return m_correct; }
    int wrongCount() const { return m_wrong; }
    // The questions checked so far; a question on screen counts once it is checked.
    int checkedCount() const { return m_checked; }
    const QList<int> &wrongWords() const { return m_wrongWords; }
    // The whole part of correct / checked * 100, computed with the division first.
    static int percentage(int correct, int checked);

    // Whether the wrong words make a test of their own in this answer mode (multiple choice
    // needs four).
    bool canRetest(AnswerMode mode) const;
    // The wrong words become the question list of the next start.
    void prepareRetest();
    void clearRetest() { m_retest = false; }

    // The choices of multiple choice for an asked language: the entry's own word in a random
    // place and up to three others drawn from the whole dictionary, each a different word
    // (blanks and case aside), none empty and none the right word. Fewer than four when the
    // dictionary holds fewer different words.
    struct Choices {
        std::array<QString, ChoiceCount> words;
        int count = 0;
        int right = 0; // the place of the entry's own word
    };
    Choices drawChoices(int entry, int language) const;

    enum class HintKind { FirstTwo, LastTwo, FirstAndLast };
    static HintKind drawHintKind();
    // The letters a hint shows of a word (a short word gives what it has).
    static QString hintLetters(const QString &word, HintKind kind);

private:
    struct Current {
        bool checked = false;
        bool right = false;
        bool hintUsed = false;
        bool countedAsRight = false;
        bool finished = false;
    };

    // The entries whose word in language differs from every earlier entry's, found once
    // per language when drawing at random finds too few.
    const QList<int> &distinctEntries(int language) const;

    QStringList m_languages;
    QList<QStringList> m_entries;
    QList<int> m_questions;
    QList<int> m_wrongWords;
    int m_position = -1;
    int m_correct = 0;
    int m_wrong = 0;
    int m_checked = 0;
    bool m_retest = false;
    bool m_startedAsRetest = false;
    Current m_current;
    std::function<void(const QuestionOutcome &)> m_listener;
    mutable QHash<int, QList<int>> m_distinct;
};
