#pragma once

#include "selftest/TestSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// One test of a dictionary, without any window: the snapshot of the word list, the question
// list, the current question, the counts and the wrongly answered entries. Every random choice
// is drawn from the program's RandomSource, so a seeded source gives a repeatable test.
class TestRun
{
public:
    static constexpr int MaxAnswers = 1000;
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

    // The next question; false when every question has been asked.
    bool advance();
    int position() const { return m_position; }
    int questionCount() const { return int(m_questions.size()); }
    const QList<int> &questions() const { return m_questions; }
    int currentEntry() const;
    bool isRetest() const { return m_retest; }
    bool startedAsRetest() const { return m_startedAsRetest; }

    // The answers accepted for a stored word: the word itself, then each comma-separated piece
    // with one blank taken off each end; at most MaxAnswers.
    static QStringList GetMoreAnswers(const QString &word);
    static bool isAccepted(const QString &typed, const QString &word, bool matchCase);

    // Counts the current question as checked and as right or wrong (a wrong one joins the
    // wrong words).
    void record(bool right);
    // Counts the current question as checked without marking it (the test without typing).
    void recordUnmarked() { ++m_checked; }
    int correctCount() const { return m_correct; }
    int wrongCount() const { return m_wrong; }
    // The questions checked so far; a question on screen counts once it is checked.
    int checkedCount() const { return m_checked; }
    const QList<int> &wrongWords() const { return m_wrongWords; }
    // The whole part of correct / checked * 100, computed with the division first.
    static int percentage(int correct, int checked);

    // The wrong words become the question list of the next start.
    void prepareRetest();
    void clearRetest() { m_retest = false; }

    // The four choices of multiple choice for an asked language: the entry's own word in a
    // random place, the others the words of entries drawn from 0 to questionCount() - 1,
    // each entry at most once (unless none is found within 10 000 comparisons).
    std::array<QString, ChoiceCount> drawChoices(int entry, int language) const;
    std::array<int, ChoiceCount> drawChoiceEntries(int entry) const;

    enum class HintKind { FirstTwo, LastTwo, FirstAndLast };
    static HintKind drawHintKind();
    // The letters a hint shows of a word (a short word gives what it has).
    static QString hintLetters(const QString &word, HintKind kind);

private:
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
};
