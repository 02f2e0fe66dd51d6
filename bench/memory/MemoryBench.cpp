// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "MemoryBenchData.h"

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

using namespace MemoryBenchData;

QString g_folder;

struct OpenHistory {
    QTemporaryDir dir{g_folder + u"/memory-XXXXXX"_s};
    ReviewHistory history;
    qint64 dictionary = 0;

    OpenHistory()
    {
        if (!history.open(dir.filePath(u"memory.sqlite"_s)).isOpen())
            std::fprintf(stderr, "cannot open the history\n");
        dictionary = history.dictionary(dir.filePath(u"words.vcb"_s), languages(), entries(), 1).id;
    }
};

void BM_RecordReview(benchmark::State &state)
{
    OpenHistory open;
    const EntryKeyMaker keys(languages(), direction());
    const QStringList entryKeys = keys.keys(entries());
    qint64 at = QDateTime::currentSecsSinceEpoch();
    int i = 0;
    for (auto _ : state) {
        ReviewHistory::Answer answer;
        answer.dictionary = open.dictionary;
        answer.direction = direction();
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
    const EntryKeyMaker keys(languages(), direction());
    for (int i = 0; i < 8000; ++i) {
        ReviewHistory::Answer answer;
        answer.dictionary = open.dictionary;
        answer.direction = direction();
        answer.entryKey = keys.key(entries().at(i));
        answer.correct = true;
        answer.rating = i % 2 ? Rating::Good : Rating::Easy;
        answer.answeredAt = now - 30 * Day + (i % 2 ? 0 : 29 * Day);
        open.history.recordAnswer(answer);
    }
    qsizetype listed = 0;
    for (auto _ : state) {
        const QList<DueList::Item> due =
            DueList::build(open.history, open.dictionary, languages(), entries(), direction(), now);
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
    fillOneMillion(open.history, open.dictionary, now);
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
            statistics.entryCounts(open.dictionary, languages(), entries(), direction());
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
