// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/AnswerCheck.h"

#include <algorithm>
#include <vector>

namespace AnswerCheck {

namespace {

// Letter-by-letter work above this many pairs of characters is left out: the words are then
// far longer than anything typed as one answer.
constexpr qsizetype MaxComparedPairs = 250000;

bool equal(const QString &a, const QString &b, bool matchCase)
{
    return matchCase ? a == b : a.toUpper() == b.toUpper();
}

// The number of single-letter changes from a to b; at most limit + 1 is reported, so far
// apart words cost little.
qsizetype distance(const QString &a, const QString &b, qsizetype limit)
{
    if (a.size() * b.size() > MaxComparedPairs || std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    std::vector<qsizetype> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        qsizetype best = row[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            const qsizetype change = diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, change});
            diagonal = above;
            best = std::min(best, row[size_t(j)]);
        }
        if (best > limit)
            return limit + 1;
    }
    return row[size_t(b.size())];
}

} // namespace

QString comparable(const QString &text)
{
    return text.simplified().normalized(QString::NormalizationForm_C);
}

QStringList GetMoreAnswers(const QString &word)
{
    QStringList answers{comparable(word)};
    qsizetype start = 0;
    while (answers.size() < MaxAnswers) {
        qsizetype comma = word.indexOf(QLatin1Char(','), start);
        const bool last = comma < 0;
        if (last)
            comma = word.size();
        const QString piece = comparable(QStringView(word).sliced(start, comma - start).toString());
        if (!piece.isEmpty())
            answers.append(piece);
        if (last)
            break;
        start = comma + 1;
    }
    return answers;
}

QString withoutAccents(const QString &text)
{
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
               || category == QChar::Mark_Enclosing;
    });
    return plain;
}

Match match(const QString &typed, const QString &word, bool matchCase, bool acceptAccents)
{
    const QString answer = comparable(typed);
    const QStringList answers = GetMoreAnswers(word);
    for (const QString &accepted : answers) {
        if (equal(answer, accepted, matchCase))
            return {Verdict::Right, accepted};
    }
    if (acceptAccents) {
        const QString plain = withoutAccents(answer);
        for (const QString &accepted : answers) {
            if (equal(plain, withoutAccents(accepted), matchCase))
                return {Verdict::RightButAccents, accepted};
        }
    }
    // The nearest accepted answer, the first of equally near ones; the whole stored word when
    // none is near at all.
    Match wrong{Verdict::Wrong, answers.first()};
    qsizetype best = std::max(answer.size(), answers.first().size()) + 1;
    for (const QString &accepted : answers) {
        const qsizetype d = distance(answer, accepted, best - 1);
        if (d < best) {
            best = d;
            wrong.answer = accepted;
        }
    }
    return wrong;
}

Differences differences(const QString &typedA, const QString &typedB, bool matchCase)
{
    const QString a = matchCase ? typedA : typedA.toCaseFolded();
    const QString b = matchCase ? typedB : typedB.toCaseFolded();
    Differences marks{QList<bool>(typedA.size(), true), QList<bool>(typedB.size(), true)};
    // Folding the case can change a word's length (ß gives ss); such words are marked whole.
    if (a.size() != typedA.size() || b.size() != typedB.size() || a.size() * b.size() > MaxComparedPairs) {
        if (a == b) {
            marks.inA.fill(false);
            marks.inB.fill(false);
        }
        return marks;
    }
    // Longest common subsequence, then walked back to find which letters belong to it.
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<int> table(size_t((n + 1) * (m + 1)), 0);
    const auto at = [m, &table](qsizetype i, qsizetype j) -> int & { return table[size_t(i * (m + 1) + j)]; };
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            at(i, j) = a.at(i) == b.at(j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < n && j < m) {
        if (a.at(i) == b.at(j)) {
            marks.inA[i++] = false;
            marks.inB[j++] = false;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return marks;
}

} // namespace AnswerCheck
