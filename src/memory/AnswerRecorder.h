// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/CardKey.h"
#include "memory/LearningMemory.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>


// Records the answers of one test window into the learning memory: the dictionary is found in
// the history at the first answer (by its file, see ReviewHistory::dictionary), each answer is
// rated (ratingForAnswer) and recorded with its card in one transaction.
//
// The test never waits for the history: when it cannot be opened, or the dictionary cannot be
// found in it, the rest of the window's answers go unrecorded without trying again; a failed
// answer is lost alone and the next one is tried. What the learner is to be told comes back
// with the answer, at most once in the run.
class AnswerRecorder
{
public:
    struct Outcome {
        bool recorded = false;
        MemoryCard card; // the card's new state, when recorded
        QList<LearningMemory::Notice> notices; // what the learner is to be told, in order
    };

    // path: the dictionary's file (empty for one never saved, whose answers are not recorded);
    // languages and entries: the dictionary as the model holds it (entries with the page first).
    AnswerRecorder(LearningMemory &memory, const QString &path, const QStringList &languages,
                   const QList<QStringList> &entries);

    // One answered question: the entry's cells (page first), the direction it was asked in,
    // whether it counts as right, whether the learner was helped (a hint, or a wrong answer
    // counted as right), and the time from the question shown to the answer checked.
    Outcome record(const Direction &direction, const QStringList &entry, bool right, bool helped, int answerMs,
                   qint64 answeredAt);

    // The dictionary's id in the history once found; 0 before, or when it cannot be.
    qint64 dictionary() const { return m_dictionary; }

private:
    enum class State { Fresh, Ready, Off };

    bool prepare(qint64 now, Outcome &outcome);

    LearningMemory &m_memory;
    QString m_path;
    QStringList m_languages;
    QList<QStringList> m_entries;
    QHash<QString, EntryKeyMaker> m_keyMakers; // by Direction::text()
    State m_state = State::Fresh;
    qint64 m_dictionary = 0;
};
