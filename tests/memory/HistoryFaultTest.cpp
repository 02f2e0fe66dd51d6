// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTestSupport.h"
#include "TestMain.h"

#include "memory/ReviewHistory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace MemoryTest;

namespace {

const QString Helper = QStringLiteral(WORDFOLIO_MEMORY_HELPER);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A history with a few hundred answers, so that its file spans many pages.
void makeHistory(const QString &path, int answers)
{
    ReviewHistory history;
    QVERIFY(history.open(path).isOpen());
    const qint64 id = history.dictionary(path + u".vcb"_s, languages(), {}, 1).id;
    for (int i = 0; i < answers; ++i)
        QVERIFY(history.recordAnswer(answer(id, englishToFrench(), u"entry %1 "_s.arg(i).repeated(8), Rating::Good, i)).ok);
}

} // namespace

class HistoryFaultTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A damaged file is moved aside whole, never deleted, and a new history works in its place.
    void damagedFileIsKeptAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << u"text"_s;
        QTest::newRow("pages overwritten") << u"pages"_s;
        QTest::newRow("header overwritten") << u"header"_s;
    }

    void damagedFileIsKeptAside()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"memory.sqlite"_s);
        if (damage == u"text"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Wordfolio File]\nnot a history at all\n");
        } else {
            makeHistory(path, 300);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 8 * 4096);
            if (damage == u"pages"_s) {
                for (qint64 at = 2 * 4096; at < file.size() - 4096; at += 3 * 4096) {
                    file.seek(at + 100);
                    file.write(QByteArray(2000, '\xA5'));
                }
            } else {
                file.seek(0);
                file.write(QByteArray(100, '\0'));
            }
        }
        const QByteArray damaged = readFile(path);

        ReviewHistory history;
        const auto opened = history.open(path);
        QCOMPARE(opened.status, ReviewHistory::Status::Recovered);
        QVERIFY(!opened.reason.isEmpty());
        QVERIFY(opened.keptAside.startsWith(path + u".damaged-"_s));
        QCOMPARE(readFile(opened.keptAside), damaged);
        QCOMPARE(count(history, "reviews"), 0);
        const qint64 id = history.dictionary(dir.filePath(u"w.vcb"_s), languages(), {}, 1).id;
        QVERIFY(history.recordAnswer(answer(id, englishToFrench(), u"k"_s, Rating::Good, 5)).ok);
        history.close();

        QCOMPARE(history.open(path).status, ReviewHistory::Status::Opened);
        QCOMPARE(count(history, "reviews"), 1);
        QCOMPARE(readFile(opened.keptAside), damaged);
    }

    // A folder that cannot be written: no history is made there, and an existing one is not
    // taken for writable. As root only a read-only mount stops writes.
    void readOnlyFolderIsReported()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"ro"_s);
        QVERIFY(QDir().mkpath(folder));
        TmpfsMount mount(folder, 1024);
        if (!mount.isMounted())
            QSKIP("a read-only folder needs a mount (root) here");
        makeHistory(folder + u"/existing.sqlite"_s, 5);
        QVERIFY(mount.remountReadOnly());

        ReviewHistory history;
        const auto fresh = history.open(folder + u"/new.sqlite"_s);
        QCOMPARE(fresh.status, ReviewHistory::Status::ReadOnly);
        QVERIFY(!fresh.reason.isEmpty());
        QVERIFY(!history.isOpen());
        QVERIFY(!QFileInfo::exists(folder + u"/new.sqlite"_s));

        const auto existing = history.open(folder + u"/existing.sqlite"_s);
        QCOMPARE(existing.status, ReviewHistory::Status::ReadOnly);
        QVERIFY(!history.isOpen());
    }

    // A second process holding an exclusive transaction: opening says the history is locked
    // (after the short busy timeout, not a hang), an answer recorded meanwhile fails and keeps
    // nothing, and once the other lets go the history works again.
    void fileLockedByAnotherProcess()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"memory.sqlite"_s);
        makeHistory(path, 3);
        ReviewHistory open;
        QVERIFY(open.open(path).isOpen());

        QProcess locker;
        locker.start(Helper, {u"lock"_s, path});
        QVERIFY(locker.waitForStarted());
        QVERIFY(locker.waitForReadyRead(10000));
        QCOMPARE(locker.readLine().trimmed(), QByteArray("locked"));

        ReviewHistory second;
        QElapsedTimer waited;
        waited.start();
        const auto opened = second.open(path);
        QCOMPARE(opened.status, ReviewHistory::Status::Locked);
        QVERIFY(waited.elapsed() < 5000);
        QVERIFY(!opened.reason.isEmpty());

        const auto failed = open.recordAnswer(answer(1, englishToFrench(), u"k"_s, Rating::Good, 100));
        QVERIFY(!failed.ok);
        QCOMPARE(failed.status, ReviewHistory::Status::Locked);

        locker.closeWriteChannel();
        QVERIFY(locker.waitForFinished(10000));
        QCOMPARE(locker.exitCode(), 0);
        QCOMPARE(count(open, "reviews"), 3);
        QVERIFY(open.recordAnswer(answer(1, englishToFrench(), u"k"_s, Rating::Good, 100)).ok);
        const auto reopened = second.open(path);
        QVERIFY2(reopened.status == ReviewHistory::Status::Opened, qPrintable(reopened.reason));
        QCOMPARE(count(second, "reviews"), 4);
    }

    // A full disk: the answer that does not fit fails and says so, the ones before it stay, and
    // the file is sound.
    void fullDiskKeepsEarlierAnswers()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"small"_s);
        QVERIFY(QDir().mkpath(folder));
        TmpfsMount mount(folder, 256);
        if (!mount.isMounted())
            QSKIP("a full disk needs a small tmpfs (root) here");
        const QString path = folder + u"/memory.sqlite"_s;

        ReviewHistory history;
        QVERIFY(history.open(path).isOpen());
        const qint64 id = history.dictionary(folder + u"/w.vcb"_s, languages(), {}, 1).id;
        int recorded = 0;
        ReviewHistory::RecordResult result;
        for (int i = 0; i < 10000; ++i) {
            result = history.recordAnswer(answer(id, englishToFrench(), u"%1 "_s.arg(i).repeated(300), Rating::Good, i));
            if (!result.ok)
                break;
            ++recorded;
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.status, ReviewHistory::Status::DiskFull);
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(recorded > 5);
        QCOMPARE(count(history, "reviews"), recorded);
        QCOMPARE(count(history, "cards"), recorded);
        history.close();

        const auto reopened = history.open(path);
        QVERIFY2(reopened.status == ReviewHistory::Status::Opened, qPrintable(reopened.reason));
        QCOMPARE(quickCheck(history), u"ok"_s);
        QCOMPARE(count(history, "reviews"), recorded);
    }

    // A writer killed with SIGKILL at any moment loses at most the answer it was recording: the
    // file opens sound, the reviews are the answers in the order recorded with none missing in
    // between, and every card has counted exactly its own reviews.
    void killDuringAnAnswerLosesAtMostThatAnswer()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"memory.sqlite"_s);
        qint64 before = 0;
        for (int run = 0; run < 32; ++run) {
            QProcess writer;
            writer.start(Helper, {u"record"_s, path});
            QVERIFY(writer.waitForStarted());
            QVERIFY2(writer.waitForReadyRead(10000), writer.readAllStandardError().constData());
            QThread::usleep(QRandomGenerator::global()->bounded(2000, 40000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

            ReviewHistory history;
            const auto opened = history.open(path);
            QVERIFY2(opened.status == ReviewHistory::Status::Opened, qPrintable(opened.reason));
            QCOMPARE(quickCheck(history), u"ok"_s);

            QSqlQuery rows(history.database());
            QVERIFY(rows.exec(u"SELECT id, answer_ms FROM reviews ORDER BY id"_s));
            qint64 n = 0;
            while (rows.next()) {
                QCOMPARE(rows.value(0).toLongLong(), n + 1);
                QCOMPARE(rows.value(1).toLongLong(), n);
                ++n;
            }
            QVERIFY(n > before);
            before = n;

            QSqlQuery cards(history.database());
            QVERIFY(cards.exec(u"SELECT c.entry_key, c.repetitions, (SELECT count(*) FROM reviews r"
                               " WHERE r.entry_key = c.entry_key) FROM cards c"_s));
            qint64 repetitions = 0;
            while (cards.next()) {
                QCOMPARE(cards.value(1).toLongLong(), cards.value(2).toLongLong());
                repetitions += cards.value(1).toLongLong();
            }
            QCOMPARE(repetitions, n);
        }
    }
};

WORDFOLIO_TEST(HistoryFaultTest);
#include "HistoryFaultTest.moc"
