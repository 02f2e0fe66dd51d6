// The learning memory on real files in a temporary folder (on disk): recording one answer, the
// due list of a full dictionary, and every statistics query over a million reviews.
//
// Recording: the history runs in WAL mode with synchronous=NORMAL, so a commit appends to the
// log without waiting for the disk. A crash of the program loses nothing committed and a power
// failure at most the last answers, never the file's consistency; synchronous=FULL would wait
// for an fsync per answer (milliseconds on a real disk) for no gain a learner would notice.
#include "memory/DueList.h"
#include "memory/HistoryStatistics.h"
#include "memory/LocalDays.h"
#include "memory/ReviewHistory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int EntryCount = 10000;
constexpr qint64 Day = 86400;

QString g_folder;

QStringList benchLanguages()
{
    return {u"English"_s, u"Français"_s, u"Deutsch"_s};
}

// 10 000 entries of three languages, one in ten with accented words.
const QList<QStringList> &benchEntries()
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

Direction benchDirection()
{
    return Direction({u"English"_s}, {u"Français"_s});
}

struct OpenHistory {
    QTemporaryDir dir{g_folder + u"/memory-XXXXXX"_s};
    ReviewHistory history;
    qint64 dictionary = 0;

    OpenHistory()
    {
        if (!history.open(dir.filePath(u"memory.sqlite"_s)).isOpen())
            std::fprintf(stderr, "cannot open the history\n");
        dictionary = history.dictionary(dir.filePath(u"words.vcb"_s), benchLanguages(), benchEntries(), 1).id;
    }
};

void BM_RecordReview(benchmark::State &state)
{
    OpenHistory open;
    const EntryKeyMaker keys(benchLanguages(), benchDirection());
    const QStringList entryKeys = keys.keys(benchEntries());
    qint64 at = QDateTime::currentSecsSinceEpoch();
    int i = 0;
    for (auto _ : state) {
        ReviewHistory::Answer answer;
        answer.dictionary = open.dictionary;
        answer.direction = benchDirection();
        answer.entryKey = entryKeys.at(i % EntryCount);
        answer.correct = i % 4 != 0;
        answer.rating = ratingForAnswer(answer.correct, i % 7 == 0);
        answer.answerMs = 2000;
        answer.answeredAt = at;
        const ReviewHistory::RecordResult result = open.history.recordAnswer(answer);
        if (!result.ok) {
            state.SkipWithError("recording failed");
            break;
        }
        ++i;
        at += 7;
    }
}
BENCHMARK(BM_RecordReview)->Unit(benchmark::kMicrosecond);

// 8 000 of the 10 000 entries have a card, half of them due; the rest are new.
void BM_DueEntries(benchmark::State &state)
{
    OpenHistory open;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const EntryKeyMaker keys(benchLanguages(), benchDirection());
    for (int i = 0; i < 8000; ++i) {
        ReviewHistory::Answer answer;
        answer.dictionary = open.dictionary;
        answer.direction = benchDirection();
        answer.entryKey = keys.key(benchEntries().at(i));
        answer.correct = true;
        answer.rating = i % 2 ? Rating::Good : Rating::Easy;
        answer.answeredAt = now - 30 * Day + (i % 2 ? 0 : 29 * Day);
        open.history.recordAnswer(answer);
    }
    qsizetype listed = 0;
    for (auto _ : state) {
        const QList<DueList::Item> due =
            DueList::build(open.history, open.dictionary, benchLanguages(), benchEntries(), benchDirection(), now);
        listed = due.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = double(listed);
}
BENCHMARK(BM_DueEntries)->Unit(benchmark::kMillisecond);

// A million reviews over two years of 10 000 cards, and every query of the statistics window:
// reviews and right answers per day, the forecast, and how the dictionary's entries stand.
void BM_StatisticsOneMillion(benchmark::State &state)
{
    OpenHistory open;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const EntryKeyMaker keys(benchLanguages(), benchDirection());
    const QStringList entryKeys = keys.keys(benchEntries());
    {
        QSqlDatabase db = open.history.database();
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
        reviews.addBindValue(open.dictionary);
        if (!reviews.exec())
            std::fprintf(stderr, "%s\n", qPrintable(reviews.lastError().text()));
        QSqlQuery card(db);
        card.prepare(u"INSERT INTO cards (dictionary, direction, entry_key, due, stability, difficulty, repetitions,"
                     " lapses, last_review, state, step, introduced) VALUES (?, ?, ?, ?, ?, 5, 100, 3, ?, ?, 0, ?)"_s);
        for (int i = 0; i < EntryCount; ++i) {
            card.bindValue(0, open.dictionary);
            card.bindValue(1, benchDirection().text());
            card.bindValue(2, entryKeys.at(i));
            card.bindValue(3, now + (i % 90 - 10) * Day);
            card.bindValue(4, double(i % 60));
            card.bindValue(5, now - Day);
            card.bindValue(6, i % 10 == 0 ? int(CardState::Relearning) : int(CardState::Review));
            card.bindValue(7, now - 700 * Day);
            card.exec();
        }
        query.exec(u"COMMIT"_s);
        query.exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
        query.exec(u"PRAGMA cache_size = -2000"_s);
    }
    const HistoryStatistics statistics(open.history);
    int total = 0;
    for (auto _ : state) {
        total = 0;
        for (const HistoryStatistics::Day &day : statistics.reviewsPerDay(now))
            total += day.reviews;
        for (const HistoryStatistics::Day &day : statistics.reviewsPerDay(now, 30, open.dictionary))
            total += day.correct;
        for (const HistoryStatistics::DueDay &day : statistics.dueForecast(now))
            total += day.due;
        for (const HistoryStatistics::DueDay &day : statistics.dueForecast(now, 30, open.dictionary))
            total += day.due;
        const HistoryStatistics::EntryCounts counts =
            statistics.entryCounts(open.dictionary, benchLanguages(), benchEntries(), benchDirection());
        total += counts.known;
        benchmark::DoNotOptimize(total);
    }
    state.counters["reviews"] = double(total);
}
BENCHMARK(BM_StatisticsOneMillion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Beside the build, on the disk the history would be on, not on a memory file system.
    QTemporaryDir folder(QDir::currentPath() + u"/bench-memory-XXXXXX"_s);
    g_folder = folder.path();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
