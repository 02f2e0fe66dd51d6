// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/DueList.h"

#include "memory/LocalDays.h"

#include <QSet>

#include <algorithm>

namespace {

// The list of the cards due by `until`, with the day of `now` for the new entries' limit.
QList<DueList::Item> listDue(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                             const QList<QStringList> &entries, const Direction &direction, qint64 now,
                             qint64 until, int newPerDay)
{
    const EntryKeyMaker maker(languages, direction);
    if (!maker.isComplete())
        return {};
    const QDate today = LocalDays::dateAt(now);
    return DueList::build(maker.keys(entries),
                          history.dueCards(dictionary, direction, until, LocalDays::startOf(today),
                                           LocalDays::startOf(today.addDays(1))),
                          newPerDay);
}

} // namespace

QList<DueList::Item> DueList::build(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                                    const QList<QStringList> &entries, const Direction &direction, qint64 now,
                                    int newPerDay)
{
    return listDue(history, dictionary, languages, entries, direction, now, now, newPerDay);
}

QList<DueList::Item> DueList::forToday(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                                       const QList<QStringList> &entries, const Direction &direction, qint64 now,
                                       int newPerDay)
{
    const qint64 tomorrow = LocalDays::startOf(LocalDays::dateAt(now).addDays(1));
    // Late in the evening a word in its short steps still comes back in the same sitting.
    const qint64 until = std::max(tomorrow - 1, now + LearnAheadSeconds);
    return listDue(history, dictionary, languages, entries, direction, now, until, newPerDay);
}

QList<DueList::Item> DueList::build(const QStringList &keys, const ReviewHistory::DueCards &cards, int newPerDay)
{
    const int newAllowed = newPerDay - cards.introduced();
    QList<Item> due;
    QList<Item> fresh;
    QSet<QStringView> seen;
    seen.reserve(std::min<qsizetype>(keys.size(), cards.cardCount() + std::max(newAllowed, 0)));
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        if (key.isEmpty())
            continue;
        // The first of entries with the same key stands for them all; only the entries listed
        // need to be remembered, as the others' twins are not listed either.
        const auto firstOfItsKey = [&seen, &key] {
            const qsizetype before = seen.size();
            seen.insert(key);
            return seen.size() != before;
        };
        const ReviewHistory::DueCards::Lookup card = cards.find(key);
        if (card.due) {
            if (firstOfItsKey())
                due.append({i, false, *card.due});
        } else if (!card.hasCard && fresh.size() < newAllowed && firstOfItsKey()) {
            fresh.append({i, true, 0});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item &a, const Item &b) { return a.due < b.due; });
    due.append(fresh);
    return due;
}
