// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTestSupport.h"
#include "TestMain.h"

#include "memory/HistoryStatistics.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;
using namespace MemoryTest;

// The figures over a small history written row by row, counted by hand, in the time zone of
// Amsterdam across the change to summer time (2026-03-29, a day of 23 hours).
class HistoryStatisticsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ReviewHistory m_history;
    QByteArray m_oldZone;
    const qint64 m_now = utc("2026-03-30T08:00:00Z"); // 10:00 in Amsterdam

    void addReview(qint64 dictionary, const char *time, bool correct)
    {
        QSqlQuery insert(m_history.database());
        insert.prepare(u"INSERT INTO reviews (time, dictionary, entry_key, given, asked, correct, hint, answer_ms,"
                       " rating) VALUES (?, ?, 'k', 'english', 'french', ?, 0, 1000, ?)"_s);
        insert.addBindValue(utc(time));
        insert.addBindValue(dictionary);
        insert.addBindValue(correct ? 1 : 0);
        insert.addBindValue(correct ? 3 : 1);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }

    void addCard(const QString &key, qint64 due, CardState state, double stability)
    {
        QSqlQuery insert(m_history.database());
        insert.prepare(u"INSERT INTO cards (dictionary, direction, entry_key, due, stability, difficulty, repetitions,"
                       " lapses, last_review, state, step, introduced) VALUES (1, ?, ?, ?, ?, 5, 1, 0, 0, ?, 0, 0)"_s);
        insert.addBindValue(englishToFrench().text());
        insert.addBindValue(key);
        insert.addBindValue(due);
        insert.addBindValue(stability);
        insert.addBindValue(int(state));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Amsterdam");
        tzset();
        QVERIFY(m_history.open(m_dir.filePath(u"memory.sqlite"_s)).isOpen());
        QCOMPARE(m_history.dictionary(m_dir.filePath(u"a.vcb"_s), languages(), {}, 1).id, 1);
        QCOMPARE(m_history.dictionary(m_dir.filePath(u"b.vcb"_s), languages(), {}, 1).id, 2);

        addReview(1, "2026-03-30T07:30:00Z", true);  // 09:30 today
        addReview(1, "2026-03-29T22:30:00Z", false); // 00:30 today
        addReview(2, "2026-03-30T06:00:00Z", true);  // today, the other dictionary
        addReview(1, "2026-03-29T21:30:00Z", true);  // 23:30 on the 29th
        addReview(1, "2026-03-28T23:30:00Z", true);  // 00:30 on the 29th, still winter time
        addReview(1, "2026-03-28T22:30:00Z", false); // 23:30 on the 28th
        addReview(1, "2026-03-01T12:00:00Z", true);  // the first of the 30 days
        addReview(1, "2026-02-28T22:59:00Z", true);  // 23:59 on 28 February: before them

        addCard(u"overdue"_s, utc("2026-03-20T10:00:00Z"), CardState::Review, 9);
        addCard(u"tonight"_s, utc("2026-03-30T21:00:00Z"), CardState::Review, 9);
        addCard(u"after midnight"_s, utc("2026-03-30T22:30:00Z"), CardState::Review, 9);
        addCard(u"last day"_s, utc("2026-04-28T21:59:00Z"), CardState::Review, 9);
        addCard(u"after the last day"_s, utc("2026-04-28T22:00:00Z"), CardState::Review, 9);
    }

    void cleanupTestCase()
    {
        m_history.close();
        if (m_oldZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldZone);
        tzset();
    }

    void reviewsAndRightAnswersPerLocalDay()
    {
        const QList<HistoryStatistics::Day> days = HistoryStatistics(m_history).reviewsPerDay(m_now);
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.first().date, QDate(2026, 3, 1));
        QCOMPARE(days.last().date, QDate(2026, 3, 30));
        QHash<QDate, QPair<int, int>> expected{{QDate(2026, 3, 30), {3, 2}},
                                               {QDate(2026, 3, 29), {2, 2}},
                                               {QDate(2026, 3, 28), {1, 0}},
                                               {QDate(2026, 3, 1), {1, 1}}};
        for (const HistoryStatistics::Day &day : days) {
            const QPair<int, int> want = expected.value(day.date, {0, 0});
            QCOMPARE(day.reviews, want.first);
            QCOMPARE(day.correct, want.second);
        }
        QCOMPARE(days.last().correctShare(), 2.0 / 3.0);
        QCOMPARE(days.at(5).correctShare(), 0.0);

        const QList<HistoryStatistics::Day> one = HistoryStatistics(m_history).reviewsPerDay(m_now, 30, 1);
        QCOMPARE(one.last().reviews, 2);
        QCOMPARE(one.last().correct, 1);
    }

    void dueCardsPerLocalDay()
    {
        const QList<HistoryStatistics::DueDay> days = HistoryStatistics(m_history).dueForecast(m_now);
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.first().date, QDate(2026, 3, 30));
        QCOMPARE(days.last().date, QDate(2026, 4, 28));
        QList<int> due;
        for (const HistoryStatistics::DueDay &day : days)
            due.append(day.due);
        QList<int> expected(30, 0);
        expected[0] = 2;
        expected[1] = 1;
        expected[29] = 1;
        QCOMPARE(due, expected);
        QCOMPARE(HistoryStatistics(m_history).dueForecast(m_now, 30, 2).first().due, 0);
    }

    void entriesNewLearningAndKnown()
    {
        const QStringList langs{u"English"_s, u"French"_s};
        const QList<QStringList> entries{
            {u"1"_s, u"house"_s, u"maison"_s}, {u"1"_s, u"dog"_s, u"chien"_s},  {u"1"_s, u"cat"_s, u"chat"_s},
            {u"2"_s, u"tree"_s, u"arbre"_s},   {u"2"_s, u"water"_s, u"eau"_s},  {u"2"_s, u"bread"_s, u"pain"_s},
            {u"3"_s, QString(), QString()},    {u"3"_s, u"House"_s, u"maison"_s},
        };
        const EntryKeyMaker keys(langs, englishToFrench());
        const qint64 later = utc("2027-01-01T00:00:00Z");
        addCard(keys.key(entries.at(0)), later, CardState::Learning, 3);
        addCard(keys.key(entries.at(1)), later, CardState::Review, HistoryStatistics::KnownStability + 9);
        addCard(keys.key(entries.at(2)), later, CardState::Review, 5);
        addCard(keys.key(entries.at(3)), later, CardState::Relearning, 50);
        const HistoryStatistics::EntryCounts counts =
            HistoryStatistics(m_history).entryCounts(1, langs, entries, englishToFrench());
        QCOMPARE(counts.newEntries, 2);
        QCOMPARE(counts.learning, 3);
        QCOMPARE(counts.known, 1);
    }
};

WORDFOLIO_TEST(HistoryStatisticsTest);
#include "HistoryStatisticsTest.moc"
