#include "memory/DueList.h"

#include "memory/LocalDays.h"

#include <QSet>

#include <algorithm>

QList<DueList::Item> DueList::build(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                                    const QList<QStringList> &entries, const Direction &direction, qint64 now,
                                    int newPerDay)
{
    const EntryKeyMaker maker(languages, direction);
    if (!maker.isComplete())
        return {};
    const QDate today = LocalDays::dateAt(now);
    return build(maker.keys(entries),
                 history.dueCards(dictionary, direction, now, LocalDays::startOf(today),
                                  LocalDays::startOf(today.addDays(1))),
                 newPerDay);
}

QList<DueList::Item> DueList::forToday(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                                       const QList<QStringList> &entries, const Direction &direction, qint64 now,
                                       int newPerDay)
{
    const EntryKeyMaker maker(languages, direction);
    if (!maker.isComplete())
        return {};
    const QDate today = LocalDays::dateAt(now);
    const qint64 tomorrow = LocalDays::startOf(today.addDays(1));
    return build(maker.keys(entries),
                 history.dueCards(dictionary, direction, tomorrow - 1, LocalDays::startOf(today), tomorrow),
                 newPerDay);
}

QList<DueList::Item> DueList::build(const QStringList &keys, const ReviewHistory::DueCards &cards, int newPerDay)
{
    const int newAllowed = newPerDay - cards.introduced();
    QList<Item> due;
    QList<Item> fresh;
    QSet<QStringView> seen;
    seen.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        if (key.isEmpty())
            continue;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        if (const std::optional<qint64> time = cards.dueTime(key)) {
            due.append({i, false, *time});
        } else if (fresh.size() < newAllowed && !cards.hasCard(key)) {
            fresh.append({i, true, 0});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item &a, const Item &b) { return a.due < b.due; });
    due.append(fresh);
    return due;
}
