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
        const QSet<qint16> pages(settings.pageList.cbegin(), settings.pageList.cend());
        m_questions.removeIf([&](int entry) {
            bool ok = false;
            const int number = page(entry).toInt(&ok);
            return !ok || number < -32768 || number > 32767 || !pages.contains(qint16(number));
        });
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
    if (m_position + 1 >= m_questions.size())
        return false;
    ++m_position;
    return true;
}

int TestRun::currentEntry() const
{
    if (m_position < 0 || m_position >= m_questions.size())
        return -1;
    return m_questions.at(m_position);
}

QStringList TestRun::GetMoreAnswers(const QString &word)
{
    QStringList answers{word};
    qsizetype start = 0;
    while (answers.size() < MaxAnswers) {
        qsizetype comma = word.indexOf(QLatin1Char(','), start);
        const bool last = comma < 0;
        if (last)
            comma = word.size();
        QStringView piece = QStringView(word).sliced(start, comma - start);
        if (piece.startsWith(QLatin1Char(' ')))
            piece = piece.sliced(1);
        if (piece.endsWith(QLatin1Char(' ')))
            piece.chop(1);
        answers.append(piece.toString());
        if (last)
            break;
        start = comma + 1;
    }
    return answers;
}

bool TestRun::isAccepted(const QString &typed, const QString &word, bool matchCase)
{
    const QStringList answers = GetMoreAnswers(word);
    if (matchCase)
        return answers.contains(typed);
    const QString upper = typed.toUpper();
    return std::any_of(answers.cbegin(), answers.cend(), [&](const QString &a) { return a.toUpper() == upper; });
}

void TestRun::record(bool right)
{
    ++m_checked;
    if (right) {
        ++m_correct;
    } else {
        ++m_wrong;
        m_wrongWords.append(currentEntry());
    }
}

int TestRun::percentage(int correct, int checked)
{
    if (correct <= 0 || checked <= 0)
        return 0;
    return int(std::floor((double(correct) / double(checked)) * 100.0));
}

void TestRun::prepareRetest()
{
    m_questions = m_wrongWords;
    m_retest = true;
}

std::array<int, TestRun::ChoiceCount> TestRun::drawChoiceEntries(int entry) const
{
    constexpr int Empty = -1;
    std::array<int, ChoiceCount> slots;
    slots.fill(Empty);
    slots[std::min(int(4 * draw()), ChoiceCount - 1)] = entry;
    const int n = questionCount();
    for (int h = 0; h < ChoiceCount; ++h) {
        int candidate = int(draw() * n);
        int comparisons = 0;
        for (int s = 0; s < ChoiceCount && comparisons <= 10000; ++s) {
            ++comparisons;
            if (slots[s] == candidate) {
                candidate = int(draw() * n);
                s = -1;
            }
        }
        if (slots[h] == Empty)
            slots[h] = candidate;
    }
    return slots;
}

std::array<QString, TestRun::ChoiceCount> TestRun::drawChoices(int entry, int language) const
{
    const std::array<int, ChoiceCount> entries = drawChoiceEntries(entry);
    std::array<QString, ChoiceCount> words;
    for (int j = 0; j < ChoiceCount; ++j)
        words[j] = word(entries[j], language);
    return words;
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
