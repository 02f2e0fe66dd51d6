// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTestSupport.h"
#include "TestMain.h"

#include "memory/DueList.h"
#include "memory/LocalDays.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace MemoryTest;

class DueListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Due cards first, the most overdue first (list order where equal); then new entries in
    // list order up to the limit; cards not yet due, blank entries and repeated ones are left
    // out.
    void dueFirstThenNewUpToTheLimit()
    {
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const QStringList keys{u"a"_s, u"b"_s, QString(), u"c"_s, u"d"_s, u"e"_s, u"b"_s, u"f"_s, u"g"_s};
        // Card g was introduced today (from 500 on), so one of the three new entries is left.
        QSqlQuery insert(history.database());
        QVERIFY(insert.exec(u"INSERT INTO dictionaries VALUES (1, '/w.vcb', 'english', 0, 0)"_s));
        insert.prepare(u"INSERT INTO cards VALUES (1, ?, ?, ?, 3, 5, 1, 0, 0, 2, 0, ?)"_s);
        const QList<std::tuple<QString, qint64, qint64>> cards{
            {u"b"_s, 900, 10}, {u"d"_s, 100, 20}, {u"e"_s, 2000, 30}, {u"g"_s, 100, 600}};
        for (const auto &[key, due, introduced] : cards) {
            insert.bindValue(0, englishToFrench().text());
            insert.bindValue(1, key);
            insert.bindValue(2, due);
            insert.bindValue(3, introduced);
            QVERIFY(insert.exec());
        }
        const ReviewHistory::DueCards due = history.dueCards(1, englishToFrench(), 1000, 500, 2000);
        QCOMPARE(due.cardCount(), 4);
        QCOMPARE(due.introduced(), 1);
        QList<int> order;
        QList<bool> fresh;
        for (const DueList::Item &item : DueList::build(keys, due, 3)) {
            order.append(item.entry);
            fresh.append(item.isNew);
        }
        QCOMPARE(order, (QList<int>{4, 8, 1, 0, 3}));
        QCOMPARE(fresh, (QList<bool>{false, false, false, true, true}));
        QCOMPARE(DueList::build(keys, due, 1).size(), 3);
    }

    // Cards introduced earlier today (local time) count against the day's new entries; those
    // of yesterday do not.
    void newEntriesOfTodayCountAgainstTheLimit()
    {
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const qint64 id = history.dictionary(dir.filePath(u"w.vcb"_s), languages(), entries(), 1).id;
        const EntryKeyMaker keys(languages(), englishToFrench());
        const qint64 now = LocalDays::startOf(QDate(2026, 5, 6)) + 15 * 3600;
        const qint64 yesterday = now - 86400;
        QVERIFY(history.recordAnswer(answer(id, englishToFrench(), keys.key(entries().at(0)), Rating::Easy, yesterday)).ok);
        QVERIFY(history.recordAnswer(answer(id, englishToFrench(), keys.key(entries().at(1)), Rating::Easy, now - 3600)).ok);
        QVERIFY(history.recordAnswer(answer(id, englishToFrench(), keys.key(entries().at(2)), Rating::Easy, now - 60)).ok);

        const QList<DueList::Item> items = DueList::build(history, id, languages(), entries(), englishToFrench(), now, 3);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().entry, 3);
        QVERIFY(items.first().isNew);
        QCOMPARE(DueList::build(history, id, languages(), entries(), englishToFrench(), now, 20).size(), 3);
        // Another direction has its own cards and its own count.
        QCOMPARE(DueList::build(history, id, languages(), entries(), Direction({u"French"_s}, {u"English"_s}), now, 3).size(), 3);
    }

    // Today's list holds what falls due before midnight and, late in the evening, a word in its
    // short steps due just after it; a word due tomorrow morning waits.
    void todayReachesPastMidnightForShortSteps_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("dueInMinutes");
        QTest::addColumn<bool>("listed");
        QTest::newRow("afternoon, in ten minutes") << 15 << 0 << 10 << true;
        QTest::newRow("afternoon, in five hours") << 15 << 0 << 300 << true;
        QTest::newRow("23:55, in ten minutes") << 23 << 55 << 10 << true;
        QTest::newRow("23:55, in an hour") << 23 << 55 << 60 << false;
        QTest::newRow("afternoon, tomorrow") << 15 << 0 << 24 * 60 << false;
    }

    void todayReachesPastMidnightForShortSteps()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, dueInMinutes);
        QFETCH(bool, listed);
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const qint64 id = history.dictionary(dir.filePath(u"w.vcb"_s), languages(), entries(), 1).id;
        const QString key = EntryKeyMaker(languages(), englishToFrench()).key(entries().at(0));
        const qint64 now = LocalDays::startOf(QDate(2026, 5, 6)) + hour * 3600 + minute * 60;
        QSqlQuery insert(history.database());
        insert.prepare(u"INSERT INTO cards VALUES (?, ?, ?, ?, 3, 5, 1, 0, 0, 1, 1, 0)"_s);
        insert.addBindValue(id);
        insert.addBindValue(englishToFrench().text());
        insert.addBindValue(key);
        insert.addBindValue(now + dueInMinutes * 60);
        QVERIFY(insert.exec());
        const QList<DueList::Item> items = DueList::forToday(history, id, languages(), entries(), englishToFrench(), now, 0);
        QCOMPARE(!items.isEmpty() && items.first().entry == 0, listed);
    }
};

WORDFOLIO_TEST(DueListTest);
#include "DueListTest.moc"
