// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/DocumentSlots.h"

#include <QTest>

class DocumentSlotsTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Documents() = DocumentSlots{}; }

    void claimTakesLowestFreeSlotAndCountsWindows()
    {
        DocumentSlots &table = Documents();
        for (int expected = 0; expected < 3; ++expected) {
            const auto claim = table.claim();
            QVERIFY(claim);
            QCOMPARE(claim->slot, expected);
            QCOMPARE(claim->counter, expected + 1);
            QCOMPARE(table.ActiveSlot, expected);
        }
        QCOMPARE(table.OpenCount(), 3);

        // Closing the window of slot 1 and making a new one reuses slot 1; the caption counter
        // goes on to 4.
        QVERIFY(!table.release(1));
        QCOMPARE(table.OpenCount(), 2);
        QVERIFY(table.slot(1).isFree());
        const auto reused = table.claim();
        QVERIFY(reused);
        QCOMPARE(reused->slot, 1);
        QCOMPARE(reused->counter, 4);
        QCOMPARE(table.UntitledCounter, 4);
        QCOMPARE(table.OpenCount(), 3);
    }

    void limitAndLastRelease()
    {
        DocumentSlots &table = Documents();
        for (int i = 0; i < DocumentSlots::SlotCount; ++i) {
            QVERIFY(!table.limitReached());
            QVERIFY(table.claim());
        }
        QVERIFY(table.limitReached());
        QVERIFY(!table.claim());
        QCOMPARE(table.UntitledCounter, 5);

        for (int i = 0; i < DocumentSlots::SlotCount - 1; ++i)
            QVERIFY(!table.release(i));
        // Releasing a free slot or a number out of range changes nothing.
        QVERIFY(!table.release(0));
        QVERIFY(!table.release(7));
        QCOMPARE(table.OpenCount(), 1);
        QVERIFY(table.release(4));
        QCOMPARE(table.OpenCount(), 0);
        QCOMPARE(table.ActiveSlot, 4); // keeps its last value
    }

    void claimedSlotStartsFresh()
    {
        DocumentSlots &table = Documents();
        QVERIFY(table.claim());
        DocumentSlot &used = table.slot(0);
        used.path = QStringLiteral("/home/user/words.vcb");
        used.lastSavedBy = QStringLiteral("teacher");
        used.changed = true;
        used.test.given.fill(true);
        used.test.asked.fill(true);
        used.test.pages = QStringLiteral("1-3");
        table.release(0);

        const auto claim = table.claim();
        QVERIFY(claim);
        QCOMPARE(claim->slot, 0);
        const DocumentSlot &fresh = table.slot(0);
        QVERIFY(!fresh.isFree());
        QVERIFY(fresh.path.isEmpty());
        QVERIFY(fresh.lastSavedBy.isEmpty());
        QVERIFY(!fresh.changed);
        for (int language = 0; language < TestSelection::LanguageCount; ++language) {
            QCOMPARE(fresh.test.given[language], language == 0);
            QCOMPARE(fresh.test.asked[language], language == 1);
        }
        QCOMPARE(fresh.test.pages, QStringLiteral("1-3"));
    }

    void findOpenPathIsExactAndSkipsFreeSlots()
    {
        DocumentSlots &table = Documents();
        QVERIFY(table.claim());
        QVERIFY(table.claim());
        table.slot(1).path = QStringLiteral("/data/Words.vcb");
        QCOMPARE(table.findOpenPath(QStringLiteral("/data/Words.vcb")), 1);
        QCOMPARE(table.findOpenPath(QStringLiteral("/data/words.vcb")), -1);
        // Slot 0 has no file; free slots name no file at all.
        QCOMPARE(table.findOpenPath(QString()), -1);
        QCOMPARE(table.findOpenPath(QStringLiteral("leeg")), -1);
    }

    // Whether a slot is free is its own flag: a file may be called anything, "leeg" included.
    void aFileNamedLikeTheOldMarkerKeepsItsSlot()
    {
        DocumentSlots &table = Documents();
        QVERIFY(table.claim());
        table.slot(0).path = QStringLiteral("leeg");
        table.slot(0).changed = true;
        QCOMPARE(table.OpenCount(), 1);
        QVERIFY(!table.slot(0).isFree());
        QCOMPARE(table.findOpenPath(QStringLiteral("leeg")), 0);
        const auto next = table.claim();
        QVERIFY(next);
        QCOMPARE(next->slot, 1);
        QVERIFY(table.slot(0).changed);
        QVERIFY(!table.release(1));
        QVERIFY(table.release(0));
        QVERIFY(table.slot(0).path.isEmpty());
    }
};

WORDFOLIO_TEST(DocumentSlotsTests);
#include "DocumentSlotsTests.moc"
