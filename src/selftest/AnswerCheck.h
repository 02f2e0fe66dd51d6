// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Checking a typed answer against a stored word. Blanks the learner cannot see do not count:
// the answer and every accepted answer lose their blanks at both ends, and a run of blanks
// inside counts as one. Both are compared in composed form (NFC), as a keyboard may send an
// accented letter as a letter and a combining accent.
namespace AnswerCheck {

inline constexpr int MaxAnswers = 1000;

// The answers accepted for a stored word: the word itself, then each comma-separated piece
// that is not empty, all with their blanks folded; at most MaxAnswers.
QStringList GetMoreAnswers(const QString &word);

// text without its accents: decomposed, with the combining marks taken out ("naïef" gives
// "naief"). Letters that are no letter with a mark (ß, ø, æ) stay as they are.
QString withoutAccents(const QString &text);

enum class Verdict {
    Right,
    RightButAccents, // right once the accents are left out, and that was allowed
    Wrong,
};

struct Match {
    Verdict verdict = Verdict::Wrong;
    // The accepted answer that matched; for a wrong answer the one nearest to it, letter by
    // letter, to show beside it.
    QString answer;
};

// The answer as it is compared: blanks folded, composed.
QString comparable(const QString &text);

// typed as the learner typed it; matchCase compares character for character, otherwise case
// is ignored; acceptAccents lets an answer right but for its accents count as right.
Match match(const QString &typed, const QString &word, bool matchCase, bool acceptAccents);

// Which characters of a and of b are no part of their longest common run of letters (not
// necessarily adjacent): what to mark when showing the two side by side. Unless matchCase,
// letters that differ only in case count as the same. Words too long to compare letter by
// letter are marked as a whole where they differ at all.
struct Differences {
    QList<bool> inA;
    QList<bool> inB;
};
Differences differences(const QString &a, const QString &b, bool matchCase);

} // namespace AnswerCheck
