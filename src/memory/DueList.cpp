#include "memory/DueList.h"

#include "memory/LocalDays.h"
#include "memory/ReviewHistory.h"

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
    const int introduced = history.introducedBetween(dictionary, direction, LocalDays::startOf(today),
                                                     LocalDays::startOf(today.addDays(1)));
    return build(maker.keys(entries), history.dueTimes(dictionary, direction), now,
                 std::max(0, newPerDay - introduced));
}

QList<DueList::Item> DueList::build(const QStringList &keys, const QHash<QString, qint64> &dueByKey, qint64 now,
                                    int newAllowed)
{
    QList<Item> due;
    QList<Item> fresh;
    QSet<QString> seen;
    seen.reserve(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        if (key.isEmpty())
            continue;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const auto card = dueByKey.constFind(key);
        if (card != dueByKey.constEnd()) {
            if (*card <= now)
                due.append({i, false, *card});
        } else if (fresh.size() < newAllowed) {
            fresh.append({i, true, 0});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item &a, const Item &b) { return a.due < b.due; });
    due.append(fresh);
    return due;
}
