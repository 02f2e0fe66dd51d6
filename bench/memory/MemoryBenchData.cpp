// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryBenchData.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace MemoryBenchData {

QStringList languages()
{
    return {u"English"_s, u"Français"_s, u"Deutsch"_s};
}

const QList<QStringList> &entries()
{
    static const QList<QStringList> entries = [] {
        QList<QStringList> list;
        list.reserve(EntryCount);
        for (int i = 0; i < EntryCount; ++i) {
            const QString n = QString::number(i);
            list.append({QString::number(i / 20 + 1), u"word "_s + n,
                         (i % 10 == 0 ? u"mot élevé "_s : u"mot "_s) + n, u"Wort "_s + n});
        }
        return list;
    }();
    return entries;
}

Direction direction()
{
    return Direction({u"English"_s}, {u"Français"_s});
}

void fillOneMillion(ReviewHistory &history, qint64 dictionary, qint64 now)
{
    const EntryKeyMaker keys(languages(), direction());
    const QStringList entryKeys = keys.keys(entries());
    QSqlDatabase db = history.database();
    QSqlQuery query(db);
    // A page cache that holds the whole load: spilled pages in the write-ahead log would slow
    // every later page lookup of the transaction.
    query.exec(u"PRAGMA cache_size = -524288"_s);
    query.exec(u"BEGIN"_s);
    QSqlQuery keyTable(db);
    keyTable.exec(u"CREATE TEMP TABLE bench_keys (i INTEGER PRIMARY KEY, k TEXT)"_s);
    keyTable.prepare(u"INSERT INTO bench_keys VALUES (?, ?)"_s);
    for (int i = 0; i < EntryCount; ++i) {
        keyTable.bindValue(0, i);
        keyTable.bindValue(1, entryKeys.at(i));
        keyTable.exec();
    }
    // A million reviews, evenly over the last two years, one in five wrong.
    QSqlQuery reviews(db);
    reviews.prepare(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)"
                    " INSERT INTO reviews (time, dictionary, entry_key, given, asked, correct, hint, answer_ms,"
                    " rating) SELECT ? + i * 63072000 / 1000000, ?,"
                    " (SELECT k FROM bench_keys WHERE bench_keys.i = (n.i * 7919) % 10000),"
                    " 'english', 'français', i % 5 != 0, 0, 1800, CASE WHEN i % 5 != 0 THEN 3 ELSE 1 END FROM n"_s);
    reviews.addBindValue(now - 730 * Day);
    reviews.addBindValue(dictionary);
    if (!reviews.exec())
        std::fprintf(stderr, "%s\n", qPrintable(reviews.lastError().text()));
    QSqlQuery card(db);
    card.prepare(u"INSERT INTO cards (dictionary, direction, entry_key, due, stability, difficulty, repetitions,"
                 " lapses, last_review, state, step, introduced) VALUES (?, ?, ?, ?, ?, 5, 100, 3, ?, ?, 0, ?)"_s);
    for (int i = 0; i < EntryCount; ++i) {
        card.bindValue(0, dictionary);
        card.bindValue(1, direction().text());
        card.bindValue(2, entryKeys.at(i));
        card.bindValue(3, now + (i % 90 - 10) * Day);
        card.bindValue(4, double(i % 60));
        card.bindValue(5, now - Day);
        card.bindValue(6, i % 10 == 0 ? int(CardState::Relearning) : int(CardState::Review));
        card.bindValue(7, now - 700 * Day);
        card.exec();
    }
    query.exec(u"COMMIT"_s);
    query.exec(u"DROP TABLE bench_keys"_s);
    query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    query.exec(u"PRAGMA cache_size = -2000"_s);
}

} // namespace MemoryBenchData
