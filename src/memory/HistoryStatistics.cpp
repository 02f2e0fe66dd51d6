// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/HistoryStatistics.h"

#include "memory/LocalDays.h"
#include "memory/ReviewHistory.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

using namespace Qt::StringLiterals;

HistoryStatistics::HistoryStatistics(const ReviewHistory &history)
    : m_history(history)
{
}

bool HistoryStatistics::hasReviews(qint64 dictionary) const
{
    if (!m_history.isOpen())
        return false;
    QSqlQuery query(m_history.database());
    query.prepare(dictionary > 0 ? u"SELECT EXISTS (SELECT 1 FROM reviews WHERE dictionary = ?)"_s
                                 : u"SELECT EXISTS (SELECT 1 FROM reviews)"_s);
    if (dictionary > 0)
        query.addBindValue(dictionary);
    return query.exec() && query.next() && query.value(0).toBool();
}

QList<HistoryStatistics::Day> HistoryStatistics::reviewsPerDay(qint64 now, int days, qint64 dictionary) const
{
    QList<Day> result;
    const QDate today = LocalDays::dateAt(now);
    for (int i = days - 1; i >= 0; --i)
        result.append({today.addDays(-i), 0, 0});
    if (!m_history.isOpen() || days <= 0)
        return result;

    QSqlQuery query(m_history.database());
    query.prepare(dictionary > 0
                      ? u"SELECT count(*), total(correct) FROM reviews WHERE dictionary = ? AND time >= ? AND time < ?"_s
                      : u"SELECT count(*), total(correct) FROM reviews WHERE time >= ? AND time < ?"_s);
    for (Day &day : result) {
        int at = 0;
        if (dictionary > 0)
            query.bindValue(at++, dictionary);
        query.bindValue(at++, LocalDays::startOf(day.date));
        query.bindValue(at++, LocalDays::startOf(day.date.addDays(1)));
        if (query.exec() && query.next()) {
            day.reviews = query.value(0).toInt();
            day.correct = int(query.value(1).toDouble());
        }
        query.finish();
    }
    return result;
}

QList<HistoryStatistics::DueDay> HistoryStatistics::dueForecast(qint64 now, int days, qint64 dictionary) const
{
    QList<DueDay> result;
    const QDate today = LocalDays::dateAt(now);
    for (int i = 0; i < days; ++i)
        result.append({today.addDays(i), 0});
    if (!m_history.isOpen() || days <= 0)
        return result;

    QSqlQuery query(m_history.database());
    query.prepare(dictionary > 0 ? u"SELECT count(*) FROM cards WHERE dictionary = ? AND due >= ? AND due < ?"_s
                                 : u"SELECT count(*) FROM cards WHERE due >= ? AND due < ?"_s);
    for (qsizetype i = 0; i < result.size(); ++i) {
        DueDay &day = result[i];
        int at = 0;
        if (dictionary > 0)
            query.bindValue(at++, dictionary);
        query.bindValue(at++, i == 0 ? std::numeric_limits<qint64>::min() : LocalDays::startOf(day.date));
        query.bindValue(at++, LocalDays::startOf(day.date.addDays(1)));
        if (query.exec() && query.next())
            day.due = query.value(0).toInt();
        query.finish();
    }
    return result;
}

HistoryStatistics::EntryCounts HistoryStatistics::entryCounts(qint64 dictionary, const QStringList &languages,
                                                              const QList<QStringList> &entries,
                                                              const Direction &direction) const
{
    EntryCounts counts;
    const EntryKeyMaker maker(languages, direction);
    if (!maker.isComplete())
        return counts;
    const QHash<QString, MemoryCard> cards = m_history.cards(dictionary, direction);
    QSet<QString> seen;
    for (const QStringList &entry : entries) {
        const QString key = maker.key(entry);
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        const auto card = cards.constFind(key);
        if (card == cards.constEnd())
            ++counts.newEntries;
        else if (card->state == CardState::Review && card->stability >= KnownStability)
            ++counts.known;
        else
            ++counts.learning;
    }
    return counts;
}
