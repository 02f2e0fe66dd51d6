// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTestSupport.h"
#include "TestMain.h"

#include "memory/DueList.h"
#include "memory/ReviewHistory.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace MemoryTest;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReviewHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultPathFollowsXdgDataHome()
    {
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/srv/data");
        QCOMPARE(ReviewHistory::defaultPath(), u"/srv/data/Wordfolio/memory.sqlite"_s);
        qputenv("XDG_DATA_HOME", "relative/data");
        QCOMPARE(ReviewHistory::defaultPath(), QDir::homePath() + u"/.local/share/Wordfolio/memory.sqlite"_s);
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(ReviewHistory::defaultPath(), QDir::homePath() + u"/.local/share/Wordfolio/memory.sqlite"_s);
        qputenv("XDG_DATA_HOME", old);
    }

    // What was recorded is there for a new object in a fresh connection: the rows, the cards'
    // states and their due times. The folder is made on the way.
    void historySurvivesAReopen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Wordfolio/memory.sqlite"_s);
        const EntryKeyMaker keys(languages(), englishToFrench());
        QList<MemoryCard> recorded;
        qint64 dictionary = 0;
        {
            ReviewHistory history;
            QCOMPARE(history.open(path).status, ReviewHistory::Status::Created);
            dictionary = history.dictionary(dir.filePath(u"words.vcb"_s), languages(), entries(), 1000).id;
            QVERIFY(dictionary > 0);
            const qint64 at = utc("2026-01-01T08:00:00Z");
            for (int i = 0; i < 3; ++i) {
                const auto result = history.recordAnswer(
                    answer(dictionary, englishToFrench(), keys.key(entries().at(i)), Rating(i + 2), at + i));
                QVERIFY2(result.ok, qPrintable(result.reason));
                recorded.append(result.card);
            }
        }
        ReviewHistory history;
        QCOMPARE(history.open(path).status, ReviewHistory::Status::Opened);
        QCOMPARE(count(history, "reviews"), 3);
        const ReviewHistory::DueCards due = history.dueCards(dictionary, englishToFrench(), 1LL << 40, 0, 1LL << 40);
        QCOMPARE(due.cardCount(), 3);
        QCOMPARE(due.introduced(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString key = keys.key(entries().at(i));
            QCOMPARE(due.dueTime(key), recorded.at(i).due);
            const std::optional<MemoryCard> card = history.card(dictionary, englishToFrench(), key);
            QVERIFY(card);
            QCOMPARE(card->state, recorded.at(i).state);
            QCOMPARE(card->stability, recorded.at(i).stability);
            QCOMPARE(card->repetitions, 1);
        }
        QSqlQuery rows(history.database());
        QVERIFY(rows.exec(u"SELECT rating, correct, hint, answer_ms, given, asked FROM reviews ORDER BY id"_s));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), int(Rating::Hard));
        QCOMPARE(rows.value(1).toInt(), 1);
        QCOMPARE(rows.value(2).toInt(), 1);
        QCOMPARE(rows.value(3).toInt(), 1500);
        QCOMPARE(rows.value(4).toString(), u"english"_s);
        QCOMPARE(rows.value(5).toString(), u"french"_s);
    }

    // A dictionary keeps its history when its entries are sorted, and when the file is moved or
    // renamed while its languages and most of its words stay; otherwise it is a new one.
    void dictionaryIsFoundAgain_data()
    {
        QTest::addColumn<bool>("keepOldFile");
        QTest::addColumn<QStringList>("newLanguages");
        QTest::addColumn<int>("editedEntries"); // of the four with a card
        QTest::addColumn<bool>("foundAgain");
        const QStringList same = languages();
        QTest::newRow("moved, sorted") << false << same << 0 << true;
        QTest::newRow("columns in another order") << false << QStringList{u"german"_s, u"FRENCH"_s, u"English"_s} << 0 << true;
        QTest::newRow("half the words edited") << false << same << 2 << true;
        QTest::newRow("most words edited") << false << same << 3 << false;
        QTest::newRow("another language") << false << QStringList{u"English"_s, u"French"_s, u"Spanish"_s} << 0 << false;
        QTest::newRow("copied, the old file still there") << true << same << 0 << false;
    }

    void dictionaryIsFoundAgain()
    {
        QFETCH(bool, keepOldFile);
        QFETCH(QStringList, newLanguages);
        QFETCH(int, editedEntries);
        QFETCH(bool, foundAgain);

        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const QString oldPath = dir.filePath(u"words.vcb"_s);
        writeFile(oldPath, "[Wordfolio File]\n");
        const auto first = history.dictionary(oldPath, languages(), entries(), 100);
        QCOMPARE(first.status, ReviewHistory::Status::Created);
        const EntryKeyMaker keys(languages(), englishToFrench());
        for (int i = 0; i < 4; ++i)
            QVERIFY(history.recordAnswer(answer(first.id, englishToFrench(), keys.key(entries().at(i)), Rating::Good, 200)).ok);

        // The same path, its entries sorted: the same dictionary, every card found.
        QList<QStringList> sorted = entries();
        std::sort(sorted.begin(), sorted.end(), [](const QStringList &a, const QStringList &b) { return a.at(1) < b.at(1); });
        QCOMPARE(history.dictionary(oldPath, languages(), sorted, 300).id, first.id);
        QCOMPARE(DueList::build(history, first.id, languages(), sorted, englishToFrench(), 200, 0).size(), 0);

        QList<QStringList> changed = sorted;
        QStringList columns = newLanguages;
        if (newLanguages.first() == u"german"_s) { // the columns moved: German, French, English
            for (QStringList &entry : changed)
                entry = QStringList{entry.at(0), entry.at(3), entry.at(2), entry.at(1)};
        }
        for (int i = 0, edited = 0; i < changed.size() && edited < editedEntries; ++i) {
            const QString english = changed.at(i).at(1);
            if (english == u"house"_s || english == u"dog"_s || english == u"cat"_s || english == u"tree"_s) {
                changed[i][2] = changed.at(i).at(2) + u"s"_s;
                ++edited;
            }
        }
        const QString newPath = dir.filePath(u"renamed/my words.vcb"_s);
        QVERIFY(QDir().mkpath(dir.filePath(u"renamed"_s)));
        if (keepOldFile)
            QVERIFY(QFile::copy(oldPath, newPath));
        else
            QVERIFY(QFile::rename(oldPath, newPath));

        const auto again = history.dictionary(newPath, columns, changed, 400);
        QVERIFY(again.ok);
        QCOMPARE(again.foundAgain, foundAgain);
        QCOMPARE(again.id == first.id, foundAgain);
        if (foundAgain) {
            QCOMPARE(again.previousPath, oldPath);
            // The new path is now the dictionary's own.
            QCOMPARE(history.dictionary(newPath, columns, changed, 500).id, first.id);
            // An edited word is a new card; the others keep theirs.
            const QList<DueList::Item> fresh =
                DueList::build(history, first.id, columns, changed, englishToFrench(), 200, 10);
            QCOMPARE(fresh.size(), 2 + editedEntries);
            QVERIFY(std::all_of(fresh.begin(), fresh.end(), [](const DueList::Item &item) { return item.isNew; }));
        }
    }

    // An older file is brought to the current schema step by step; a newer one is left as it is.
    void olderSchemaIsMigratedNewerIsRefused()
    {
        QTemporaryDir dir;
        const QString old = dir.filePath(u"old.sqlite"_s);
        const QString newer = dir.filePath(u"newer.sqlite"_s);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"make"_s);
            db.setDatabaseName(old);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(u"PRAGMA user_version = 0"_s));
            QVERIFY(query.exec(u"VACUUM"_s)); // a real, empty database file of version 0
            db.close();
            db.setDatabaseName(newer);
            QVERIFY(db.open());
            QSqlQuery later(db);
            QVERIFY(later.exec(u"CREATE TABLE reviews (id INTEGER PRIMARY KEY, what TEXT)"_s));
            QVERIFY(later.exec(u"PRAGMA user_version = 7"_s));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"make"_s);
        QVERIFY(QFileInfo(old).size() > 0);

        {
            ReviewHistory history;
            const auto opened = history.open(old);
            QVERIFY2(opened.isOpen(), qPrintable(opened.reason));
            QSqlQuery version(history.database());
            QVERIFY(version.exec(u"PRAGMA user_version"_s) && version.next());
            QCOMPARE(version.value(0).toInt(), ReviewHistory::SchemaVersion);
            const qint64 dictionary = history.dictionary(dir.filePath(u"w.vcb"_s), languages(), entries(), 1).id;
            QVERIFY(history.recordAnswer(answer(dictionary, englishToFrench(), u"k"_s, Rating::Good, 10)).ok);
        }
        const QByteArray before = readFile(newer);
        ReviewHistory history;
        const auto refused = history.open(newer);
        QCOMPARE(refused.status, ReviewHistory::Status::TooNew);
        QVERIFY(!history.isOpen());
        QCOMPARE(readFile(newer), before);
        QVERIFY(!history.recordAnswer(answer(1, englishToFrench(), u"k"_s, Rating::Good, 10)).ok);
    }

    // Forgetting one dictionary deletes its reviews and cards, and only its own; it goes on
    // afresh under the same id.
    void forgettingOneDictionaryKeepsTheOthers()
    {
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const qint64 a = history.dictionary(dir.filePath(u"a.vcb"_s), languages(), entries(), 1).id;
        const qint64 b = history.dictionary(dir.filePath(u"b.vcb"_s), languages(), entries(), 1).id;
        QVERIFY(a != b);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(history.recordAnswer(answer(a, englishToFrench(), u"a%1"_s.arg(i), Rating::Good, 10 + i)).ok);
            QVERIFY(history.recordAnswer(answer(b, englishToFrench(), u"b%1"_s.arg(i), Rating::Good, 10 + i)).ok);
        }
        QVERIFY(history.forgetDictionary(a).ok);
        QCOMPARE(count(history, "reviews"), 3);
        QCOMPARE(count(history, "cards"), 3);
        QVERIFY(history.dueCards(a, englishToFrench(), 1000, 0, 1).cardCount() == 0);
        QCOMPARE(history.dueCards(b, englishToFrench(), 1000, 0, 1).cardCount(), 3);
        const auto afresh = history.recordAnswer(answer(a, englishToFrench(), u"a0"_s, Rating::Good, 99));
        QVERIFY(afresh.ok);
        QCOMPARE(afresh.card.repetitions, 1);
    }

    // The export is a spreadsheet's CSV: a header, quotes where needed, and cells that a
    // spreadsheet would take for a formula made plain text.
    void exportWritesSafeCsv()
    {
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const QString dictionaryPath = dir.filePath(u"a, \"b\".vcb"_s);
        const qint64 id = history.dictionary(dictionaryPath, languages(), {}, 1).id;
        const QStringList entry{u"1"_s, u"=HYPERLINK(\"x\")"_s, u"-chat, le"_s, QString()};
        const QString key = EntryKeyMaker(languages(), englishToFrench()).key(entry);
        QVERIFY(history.recordAnswer(answer(id, englishToFrench(), key, Rating::Again, utc("2026-02-03T04:05:06Z"))).ok);
        const QString csvPath = dir.filePath(u"history.csv"_s);
        writeFile(csvPath, "old");
        QVERIFY(history.exportCsv(csvPath).ok);

        const QByteArray bytes = readFile(csvPath);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), u"time,dictionary,entry,given,asked,correct,hint,answer_ms,rating"_s);
        const QString quotedPath = u'"' % QString(dictionaryPath).replace(u"\""_s, u"\"\""_s) % u'"';
        QCOMPARE(lines.at(1), u"2026-02-03T04:05:06Z,"_s % quotedPath
                     % u",\"english: =hyperlink(\"\"x\"\"); french: -chat, le\",english,french,0,0,1500,Again"_s);
        QCOMPARE(lines.at(2), QString());

        // A cell that starts like a formula is escaped even where it needs no quotes.
        const qint64 other = history.dictionary(dir.filePath(u"=cmd.vcb"_s), languages(), {}, 1).id;
        QVERIFY(history.recordAnswer(answer(other, englishToFrench(), u"+k"_s, Rating::Good, 0)).ok);
        QVERIFY(history.exportCsv(csvPath).ok);
        const QStringList again = QString::fromUtf8(readFile(csvPath).mid(3)).split(u"\r\n"_s);
        QCOMPARE(again.at(2).section(u',', 2, 2), u"'+k"_s);

        QVERIFY(!history.exportCsv(dir.filePath(u"no such folder/history.csv"_s)).ok);
    }
};

WORDFOLIO_TEST(ReviewHistoryTest);
#include "ReviewHistoryTest.moc"
