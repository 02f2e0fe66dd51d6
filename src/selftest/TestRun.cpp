// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/TestRun.h"

#include "platform/RandomSource.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

double draw()
{
    return RandomSource::instance().next();
}

// The nearest whole number, halves to the even neighbour.
int nearest(double value)
{
    return int(std::nearbyint(value));
}

// What makes two choices the same word to the learner: blanks and case aside.
QString choiceKey(const QString &word)
{
    return word.simplified().toCaseFolded();
}

// Drawing at random gives up on a slot after this many words that cannot be offered, and
// picks among the different words of the dictionary instead.
constexpr int MaxChoiceDraws = 64;

} // namespace

void TestRun::setSnapshot(const QStringList &languages, const QList<QStringList> &entries)
{
    m_languages = languages;
    m_entries = entries;
    m_questions.clear();
    m_wrongWords.clear();
    m_position = -1;
    m_correct = m_wrong = m_checked = 0;
    m_retest = false;
    m_current = {};
    m_distinct.clear();
}

QString TestRun::page(int entry) const
{
    if (entry < 0 || entry >= m_entries.size())
        return {};
    return m_entries.at(entry).value(0);
}

QString TestRun::word(int entry, int language) const
{
    if (entry < 0 || entry >= m_entries.size())
        return {};
    return m_entries.at(entry).value(language + 1);
}

TestRun::Start TestRun::start(const TestSettings &settings, const std::function<bool(int)> &isSelected)
{
    m_startedAsRetest = m_retest;
    if (!m_retest) {
        m_questions.resize(m_entries.size());
        for (int i = 0; i < m_questions.size(); ++i)
            m_questions[i] = i;
    }
    m_retest = false;
    const bool multipleChoice = settings.mode == AnswerMode::MultipleChoice;
    if (m_questions.isEmpty())
        return Start::NoWords;
    if (multipleChoice && m_questions.size() < ChoiceCount)
        return Start::NeedFour;

    applyScope(settings, isSelected);
    applyOrder(settings.order);
    m_wrongWords.clear();
    m_correct = m_wrong = m_checked = 0;
    m_position = -1;
    m_current = {};

    if (m_questions.isEmpty())
        return Start::NoWords;
    if (multipleChoice && m_questions.size() < ChoiceCount)
        return Start::NeedFour;
    return Start::Started;
}

void TestRun::applyScope(const TestSettings &settings, const std::function<bool(int)> &isSelected)
{
    switch (settings.scope) {
    case TestScope::AllEntries:
        return;
    case TestScope::Pages: {
        if (settings.pageList.isEmpty())
            return;
        m_questions.removeIf([&](int entry) { return !settings.pageList.contains(page(entry)); });
        return;
    }
    case TestScope::Selection:
        m_questions.removeIf([&](int entry) { return !isSelected || !isSelected(entry); });
        return;
    }
}

void TestRun::applyOrder(QuestionOrder order)
{
    const int n = int(m_questions.size());
    switch (order) {
    case QuestionOrder::BeginToEnd:
        return;
    case QuestionOrder::EndToBegin:
        std::reverse(m_questions.begin(), m_questions.end());
        return;
    case QuestionOrder::Random:
        if (n == 0)
            return;
        for (int i = 0; i < 10 * (n - 1) + 1; ++i) {
            const int a = nearest(draw() * (n - 1));
            const int b = nearest(draw() * (n - 1));
            std::swap(m_questions[a], m_questions[b]);
        }
        return;
    }
}

bool TestRun::advance()
{
    finishQuestion();
    if (m_position + 1 >= m_questions.size())
        return false;
    ++m_position;
    m_current = {};
    return true;
}

int TestRun::currentEntry() const
{
    if (m_position < 0 || m_position >= m_questions.size())
        return -1;
    return m_questions.at(m_position);
}

void TestRun::record(bool right)
{
    if (m_position < 0 || m_current.checked || m_current.finished)
        return;
    m_current.checked = true;
    m_current.right = right;
    ++m_checked;
    if (right) {
        ++m_correct;
    } else {
        ++m_wrong;
        m_wrongWords.append(currentEntry());
    }
}

bool TestRun::countAsRight()
{
    if (!m_current.checked || m_current.right || m_current.finished || m_wrongWords.isEmpty()
        || m_wrongWords.last() != currentEntry())
        return false;
    m_wrongWords.removeLast();
    --m_wrong;
    ++m_correct;
    m_current.right = true;
    m_current.countedAsRight = true;
    return true;
}

void TestRun::finishQuestion()
{
    if (!m_current.checked || m_current.finished)
        return;
    m_current.finished = true;
    if (m_listener)
        m_listener(QuestionOutcome{currentEntry(), m_current.right, m_current.hintUsed, m_current.countedAsRight});
}

int TestRun::percentage(int correct, int checked)
{
    if (correct <= 0 || checked <= 0)
        return 0;
    return int(std::floor((double(correct) / double(checked)) * 100.0));
}

bool TestRun::canRetest(AnswerMode mode) const
{
    return m_wrongWords.size() >= (mode == AnswerMode::MultipleChoice ? ChoiceCount : 1);
}

void TestRun::prepareRetest()
{
    m_questions = m_wrongWords;
    m_retest = true;
}

const QList<int> &TestRun::distinctEntries(int language) const
{
    const auto found = m_distinct.constFind(language);
    if (found != m_distinct.cend())
        return *found;
    QList<int> &entries = m_distinct[language];
    QSet<QString> seen;
    for (int e = 0; e < m_entries.size(); ++e) {
        const QString key = choiceKey(word(e, language));
        if (!key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            entries.append(e);
        }
    }
    return entries;
}

TestRun::Choices TestRun::drawChoices(int entry, int language) const
{
    Choices choices;
    const QString rightWord = word(entry, language);
    QList<QString> taken{choiceKey(rightWord)};
    QList<QString> others;
    const int n = entryCount();
    const auto offerable = [&](const QString &key) { return !key.isEmpty() && !taken.contains(key); };
    while (others.size() < ChoiceCount - 1 && n > 0) {
        // Mostly a few draws find a word not offered yet; a dictionary of few different words
        // is served from its list of them.
        QString found;
        for (int attempt = 0; attempt < MaxChoiceDraws && found.isNull(); ++attempt) {
            const QString candidate = word(std::min(int(draw() * n), n - 1), language);
            if (offerable(choiceKey(candidate)))
                found = candidate;
        }
        if (found.isNull()) {
            QList<int> left;
            for (const int e : distinctEntries(language)) {
                if (offerable(choiceKey(word(e, language))))
                    left.append(e);
            }
            if (left.isEmpty())
                break;
            found = word(left.at(std::min(int(draw() * left.size()), int(left.size()) - 1)), language);
        }
        taken.append(choiceKey(found));
        others.append(found);
    }
    choices.count = int(others.size()) + 1;
    choices.right = std::min(int(draw() * choices.count), choices.count - 1);
    for (int j = 0, k = 0; j < choices.count; ++j)
        choices.words[j] = j == choices.right ? rightWord : others.at(k++);
    return choices;
}

TestRun::HintKind TestRun::drawHintKind()
{
    switch (std::min(int(3 * draw()), 2)) {
    case 0:
        return HintKind::FirstTwo;
    case 1:
        return HintKind::LastTwo;
    default:
        return HintKind::FirstAndLast;
    }
}

QString TestRun::hintLetters(const QString &word, HintKind kind)
{
    switch (kind) {
    case HintKind::FirstTwo:
        return word.left(2);
    case HintKind::LastTwo:
        return word.right(2);
    case HintKind::FirstAndLast:
        if (word.isEmpty())
            return QStringLiteral("...");
        return word.left(1) + QStringLiteral("...") + word.right(1);
    }
    return {};
}
