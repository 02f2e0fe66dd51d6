// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "memory/AnswerRecorder.h"
#include "memory/DueList.h"
#include "memory/LearningMemory.h"
#include "memory/LearningSettings.h"
#include "memory/LocalDays.h"
#include "platform/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace MemoryTest;

namespace {

// A path whose folder cannot be made: a plain file stands where the folder should be.
QString blockedPath(const QTemporaryDir &dir)
{
    writeFile(dir.filePath(u"blocked"_s), "a file, not a folder");
    return dir.filePath(u"blocked/Wordfolio/memory.sqlite"_s);
}

} // namespace

// The memory of the run: opened when asked, what is told once, the learner's settings.
class LearningMemoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    // A quiet look-up tries a failed open no more; a command the learner chose tries again. The
    // failure is told once in the run, and is there to name whenever a command cannot run.
    void failureIsToldOnceAndTriedAgainOnlyWhenAsked()
    {
        QTemporaryDir dir;
        LearningMemory memory;
        memory.setPath(blockedPath(dir));
        QVERIFY(!memory.open(LearningMemory::Attempt::IfNeverTried));
        QVERIFY(!memory.lastOpen().isOpen());
        const std::optional<LearningMemory::Notice> first = memory.noticeFor(memory.lastOpen());
        QVERIFY(first);
        QCOMPARE(first->kind, LearningMemory::Notice::Kind::Unavailable);
        QCOMPARE(first->path, memory.path());
        QVERIFY(!first->reason.isEmpty());
        QVERIFY(!memory.noticeFor(memory.lastOpen()));
        QCOMPARE(memory.unavailable(memory.lastOpen().status, memory.lastOpen().reason).path, memory.path());

        // The way is free now: the quiet look-up still does not try, the learner's command does.
        QVERIFY(QFile::remove(dir.filePath(u"blocked"_s)));
        QVERIFY(!memory.open(LearningMemory::Attempt::IfNeverTried));
        QVERIFY(memory.open(LearningMemory::Attempt::Again));
        QCOMPARE(memory.lastOpen().status, ReviewHistory::Status::Created);
        QVERIFY(memory.open(LearningMemory::Attempt::IfNeverTried));
        QVERIFY(!memory.takeRecoveredNotice());
        // Closed at the end of a run, the next need opens it afresh.
        memory.close();
        QVERIFY(!memory.isOpen());
        QVERIFY(memory.open(LearningMemory::Attempt::IfNeverTried));
        QCOMPARE(memory.lastOpen().status, ReviewHistory::Status::Opened);
    }

    // A damaged file is told once, naming where it was kept.
    void recoveredHistoryIsToldOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"memory.sqlite"_s);
        writeFile(path, QByteArray("not a database ").repeated(500));
        LearningMemory memory;
        memory.setPath(path);
        QVERIFY(memory.open(LearningMemory::Attempt::IfNeverTried));
        const std::optional<LearningMemory::Notice> notice = memory.takeRecoveredNotice();
        QVERIFY(notice);
        QCOMPARE(notice->kind, LearningMemory::Notice::Kind::Recovered);
        QVERIFY(notice->keptAside.startsWith(path + u".damaged-"_s));
        QVERIFY(QFile::exists(notice->keptAside));
        QVERIFY(!memory.takeRecoveredNotice());
        QVERIFY(!memory.noticeFor(memory.lastOpen())); // opened: no failure to tell
    }

    void settingsAreReadInRange_data()
    {
        QTest::addColumn<QString>("retention");
        QTest::addColumn<QString>("newPerDay");
        QTest::addColumn<int>("expectedRetention");
        QTest::addColumn<int>("expectedNewPerDay");
        QTest::newRow("not stored") << QString() << QString() << 90 << 20;
        QTest::newRow("as stored") << u"85"_s << u"5"_s << 85 << 5;
        QTest::newRow("not numbers") << u"ninety"_s << u"many"_s << 90 << 20;
        QTest::newRow("too high") << u"150"_s << u"5000"_s << 99 << 999;
        QTest::newRow("too low") << u"10"_s << u"-3"_s << 70 << 0;
    }

    void settingsAreReadInRange()
    {
        QFETCH(QString, retention);
        QFETCH(QString, newPerDay);
        QFETCH(int, expectedRetention);
        QFETCH(int, expectedNewPerDay);
        if (!retention.isEmpty())
            Settings::DesiredRetention.write(retention);
        if (!newPerDay.isEmpty())
            Settings::NewWordsPerDay.write(newPerDay);
        const LearningSettings read = LearningSettings::read();
        QCOMPARE(read.retentionPercent, expectedRetention);
        QCOMPARE(read.newPerDay, expectedNewPerDay);
        QCOMPARE(read.scheduler().parameters().desiredRetention, expectedRetention / 100.0);
    }

    // The desired retention schedules the words: a lower one lets a known word wait longer. It
    // reaches a history already open and one opened later.
    void desiredRetentionReachesTheScheduler()
    {
        QTemporaryDir dir;
        LearningMemory memory;
        memory.setPath(dir.filePath(u"memory.sqlite"_s));
        LearningSettings settings;
        settings.retentionPercent = 80;
        memory.setSettings(settings);
        QVERIFY(memory.open(LearningMemory::Attempt::Again));
        QCOMPARE(memory.history().scheduler().parameters().desiredRetention, 0.8);
        settings.retentionPercent = 95;
        memory.setSettings(settings);
        QCOMPARE(memory.history().scheduler().parameters().desiredRetention, 0.95);

        MemoryCard card;
        card.state = CardState::Review;
        card.stability = 10;
        card.difficulty = 5;
        card.lastReview = utc("2026-01-01T10:00:00Z");
        card.due = card.lastReview + 10 * 86400;
        const qint64 at = card.due;
        settings.retentionPercent = 80;
        const qint64 lax = settings.scheduler().review(card, Rating::Good, at).due;
        settings.retentionPercent = 95;
        const qint64 strict = settings.scheduler().review(card, Rating::Good, at).due;
        QVERIFY2(lax > strict, qPrintable(u"%1 %2"_s.arg(lax).arg(strict)));
    }
};

// The answers of a test window into the history.
class AnswerRecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAreRatedAndRecorded_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("helped");
        QTest::addColumn<int>("rating");
        QTest::addColumn<qint64>("dueAfter"); // seconds after the answer: the first steps
        QTest::newRow("wrong") << false << false << int(Rating::Again) << qint64(60);
        QTest::newRow("right with a hint") << true << true << int(Rating::Hard) << qint64(360);
        QTest::newRow("right") << true << false << int(Rating::Good) << qint64(600);
    }

    void answersAreRatedAndRecorded()
    {
        QFETCH(bool, right);
        QFETCH(bool, helped);
        QFETCH(int, rating);
        QFETCH(qint64, dueAfter);
        QTemporaryDir dir;
        LearningMemory memory;
        memory.setPath(dir.filePath(u"memory.sqlite"_s));
        AnswerRecorder recorder(memory, dir.filePath(u"words.vcb"_s), languages(), entries());
        const qint64 at = utc("2026-03-01T09:00:00Z");
        const AnswerRecorder::Outcome outcome =
            recorder.record(englishToFrench(), entries().at(2), right, helped, 2345, at);
        QVERIFY(outcome.recorded);
        QVERIFY(outcome.notices.isEmpty());
        QCOMPARE(outcome.card.due, at + dueAfter);
        QVERIFY(memory.isOpen()); // opened by the first answer

        QSqlQuery row(memory.history().database());
        QVERIFY(row.exec(u"SELECT r.time, r.entry_key, r.given, r.asked, r.correct, r.hint, r.answer_ms, r.rating,"
                         " d.path FROM reviews r JOIN dictionaries d ON d.id = r.dictionary"_s));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toLongLong(), at);
        QCOMPARE(row.value(1).toString(), EntryKeyMaker(languages(), englishToFrench()).key(entries().at(2)));
        QCOMPARE(row.value(2).toString(), u"english"_s);
        QCOMPARE(row.value(3).toString(), u"french"_s);
        QCOMPARE(row.value(4).toBool(), right);
        QCOMPARE(row.value(5).toBool(), helped);
        QCOMPARE(row.value(6).toInt(), 2345);
        QCOMPARE(row.value(7).toInt(), rating);
        QCOMPARE(row.value(8).toString(), QDir::cleanPath(QFileInfo(dir.filePath(u"words.vcb"_s)).absoluteFilePath()));
        QVERIFY(!row.next());
    }

    // A dictionary without a file (nothing could find it again), a blank entry and a direction
    // the dictionary lacks are not recorded.
    void whatIsNotRecorded()
    {
        QTemporaryDir dir;
        LearningMemory memory;
        memory.setPath(dir.filePath(u"memory.sqlite"_s));
        AnswerRecorder unsaved(memory, QString(), languages(), entries());
        const AnswerRecorder::Outcome first = unsaved.record(englishToFrench(), entries().at(0), true, false, 1, 100);
        QVERIFY(!first.recorded);
        QVERIFY(first.notices.isEmpty());
        QVERIFY(!memory.isOpen()); // nothing needed it

        AnswerRecorder saved(memory, dir.filePath(u"words.vcb"_s), languages(), entries());
        QVERIFY(!saved.record(englishToFrench(), {u"4"_s, u" "_s, QString(), u"Baum"_s}, true, false, 1, 100).recorded);
        QVERIFY(
            !saved.record(Direction({u"English"_s}, {u"Spanish"_s}), entries().at(0), true, false, 1, 100).recorded);
        QVERIFY(saved.record(englishToFrench(), entries().at(0), true, false, 1, 100).recorded);
        QCOMPARE(count(memory.history(), "reviews"), 1);
    }

    // A history that cannot be opened: the window's answers go unrecorded without another try
    // (no answer waits for it), and the learner hears it once in the run.
    void unavailableHistoryIsNotTriedForEveryAnswer()
    {
        QTemporaryDir dir;
        LearningMemory memory;
        memory.setPath(blockedPath(dir));
        AnswerRecorder recorder(memory, dir.filePath(u"words.vcb"_s), languages(), entries());
        const AnswerRecorder::Outcome first = recorder.record(englishToFrench(), entries().at(0), false, false, 1, 100);
        QVERIFY(!first.recorded);
        QCOMPARE(first.notices.size(), 1);
        QCOMPARE(first.notices.first().kind, LearningMemory::Notice::Kind::Unavailable);

        QVERIFY(QFile::remove(dir.filePath(u"blocked"_s)));
        const AnswerRecorder::Outcome second = recorder.record(englishToFrench(), entries().at(1), false, false, 1,
                                                               100);
        QVERIFY(!second.recorded);
        QVERIFY(second.notices.isEmpty());
        QVERIFY(!memory.isOpen());

        // The next test window tries again, and is not told again what was told.
        AnswerRecorder next(memory, dir.filePath(u"words.vcb"_s), languages(), entries());
        const AnswerRecorder::Outcome third = next.record(englishToFrench(), entries().at(1), false, false, 1, 100);
        QVERIFY(third.recorded);
        QVERIFY(third.notices.isEmpty());
    }

    // Learn and the status bar count every card due before the end of today: a word in its
    // steps of minutes and a review due tonight, not one due tomorrow.
    void dueTodayReachesTheEndOfTheDay()
    {
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const qint64 id = history.dictionary(dir.filePath(u"w.vcb"_s), languages(), entries(), 1).id;
        const EntryKeyMaker keys(languages(), englishToFrench());
        const QDate today = QDate::currentDate();
        const qint64 morning = LocalDays::startOf(today) + 9 * 3600;
        const qint64 tomorrow = LocalDays::startOf(today.addDays(1));
        // Entry 0 wrong (due a minute later), 1 right (ten minutes), 2 and 3 set for tonight and
        // for tomorrow through the cards table.
        QVERIFY(
            history.recordAnswer(answer(id, englishToFrench(), keys.key(entries().at(0)), Rating::Again, morning)).ok);
        QVERIFY(
            history.recordAnswer(answer(id, englishToFrench(), keys.key(entries().at(1)), Rating::Good, morning)).ok);
        for (int i : {2, 3})
            QVERIFY(history
                        .recordAnswer(
                            answer(id, englishToFrench(), keys.key(entries().at(i)), Rating::Easy, morning - 9 * 86400))
                        .ok);
        QSqlQuery due(history.database());
        due.prepare(u"UPDATE cards SET due = ? WHERE entry_key = ?"_s);
        for (const auto &[entry, at] : {std::pair{2, tomorrow - 60}, std::pair{3, tomorrow + 60}}) {
            due.bindValue(0, at);
            due.bindValue(1, keys.key(entries().at(entry)));
            QVERIFY(due.exec());
        }
        QList<int> order;
        QList<bool> fresh;
        for (const DueList::Item &item :
             DueList::forToday(history, id, languages(), entries(), englishToFrench(), morning, 1)) {
            order.append(item.entry);
            fresh.append(item.isNew);
        }
        // Two new cards were introduced today, so a limit of one leaves no new entry; a limit
        // of four brings the first two that have no card.
        QCOMPARE(order, (QList<int>{0, 1, 2}));
        QCOMPARE(DueList::forToday(history, id, languages(), entries(), englishToFrench(), morning, 4).size(), 5);
        QCOMPARE(fresh, (QList<bool>{false, false, false}));
    }
};

WORDFOLIO_TEST(LearningMemoryTest);
WORDFOLIO_TEST(AnswerRecorderTest);
#include "LearningMemoryTest.moc"
