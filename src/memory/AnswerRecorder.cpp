// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/AnswerRecorder.h"

#include <algorithm>

AnswerRecorder::AnswerRecorder(LearningMemory &memory, const QString &path, const QStringList &languages,
                               const QList<QStringList> &entries)
    : m_memory(memory)
    , m_path(path)
    , m_languages(languages)
    , m_entries(entries)
{
}

bool AnswerRecorder::prepare(qint64 now, Outcome &outcome)
{
    if (m_state == State::Ready && m_memory.isOpen())
        return true;
    if (m_state == State::Off)
        return false;
    m_state = State::Off;
    const auto tell = [&outcome](const std::optional<LearningMemory::Notice> &notice) {
        if (notice)
            outcome.notices.append(*notice);
    };
    // A dictionary without a file has no identity the history could find again; Learn and the
    // statistics say so when asked.
    if (m_path.isEmpty())
        return false;
    const bool opened = m_memory.open(LearningMemory::Attempt::Again);
    tell(m_memory.takeRecoveredNotice());
    if (!opened) {
        tell(m_memory.noticeFor(m_memory.lastOpen()));
        return false;
    }
    const ReviewHistory::DictionaryResult found = m_memory.history().dictionary(m_path, m_languages, m_entries, now);
    if (!found.ok) {
        tell(m_memory.noticeFor(found));
        return false;
    }
    m_dictionary = found.id;
    m_entries.clear(); // only needed to find the dictionary
    m_state = State::Ready;
    return true;
}

AnswerRecorder::Outcome AnswerRecorder::record(const Direction &direction, const QStringList &entry, bool right,
                                               bool helped, int answerMs, qint64 answeredAt)
{
    Outcome outcome;
    if (!direction.isValid() || !prepare(answeredAt, outcome))
        return outcome;
    auto maker = m_keyMakers.find(direction.text());
    if (maker == m_keyMakers.end())
        maker = m_keyMakers.insert(direction.text(), EntryKeyMaker(m_languages, direction));
    const QString key = maker->key(entry);
    if (key.isEmpty())
        return outcome; // a blank entry is no card
    ReviewHistory::Answer answer;
    answer.dictionary = m_dictionary;
    answer.direction = direction;
    answer.entryKey = key;
    answer.correct = right;
    answer.hint = helped;
    answer.answerMs = std::max(0, answerMs);
    answer.rating = ratingForAnswer(right, helped);
    answer.answeredAt = answeredAt;
    const ReviewHistory::RecordResult result = m_memory.history().recordAnswer(answer);
    if (!result.ok) {
        if (const std::optional<LearningMemory::Notice> notice = m_memory.noticeFor(result))
            outcome.notices.append(*notice);
        return outcome;
    }
    outcome.recorded = true;
    outcome.card = result.card;
    return outcome;
}
