#include "MemoryTestSupport.h"
#include "TestMain.h"

#include "memory/DueList.h"
#include "memory/LocalDays.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace MemoryTest;

class DueListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Due cards first, the most overdue first; then new entries in list order up to the limit;
    // cards not yet due, blank entries and repeated ones are left out.
    void dueFirstThenNewUpToTheLimit()
    {
        const QStringList keys{u"a"_s, u"b"_s, QString(), u"c"_s, u"d"_s, u"e"_s, u"b"_s, u"f"_s, u"g"_s};
        const QHash<QString, qint64> due{{u"b"_s, 900}, {u"d"_s, 100}, {u"e"_s, 2000}, {u"g"_s, 100}};
        QList<int> order;
        QList<bool> fresh;
        for (const DueList::Item &item : DueList::build(keys, due, 1000, 2)) {
            order.append(item.entry);
            fresh.append(item.isNew);
        }
        QCOMPARE(order, (QList<int>{4, 8, 1, 0, 3}));
        QCOMPARE(fresh, (QList<bool>{false, false, false, true, true}));
        QCOMPARE(DueList::build(keys, due, 1000, 0).size(), 3);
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
};

WORDFOLIO_TEST(DueListTest);
#include "DueListTest.moc"
