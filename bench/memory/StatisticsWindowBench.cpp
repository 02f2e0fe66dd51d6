// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window over a history of a million reviews, as the learner waits for it: the
// queries, the four charts and their tables made, and the window shown and painted (offscreen
// unless QT_QPA_PLATFORM names a display). Also the first open of such a history in a run,
// which checks the whole file (PRAGMA quick_check) before it is used.
#include "memory/ReviewHistory.h"
#include "memory/ui/frmStatistics.h"
#include "texts/LoadTexts.h"

#include "MemoryBenchData.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace MemoryBenchData;

namespace {

QString g_folder;

struct MillionHistory {
    QTemporaryDir dir{g_folder + u"/memory-XXXXXX"_s};
    QString path = dir.filePath(u"memory.sqlite"_s);
    qint64 dictionary = 0;
    qint64 now = QDateTime::currentSecsSinceEpoch();

    MillionHistory()
    {
        ReviewHistory history;
        if (!history.open(path).isOpen())
            std::fprintf(stderr, "cannot open the history\n");
        dictionary = history.dictionary(dir.filePath(u"words.vcb"_s), languages(), entries(), now).id;
        fillOneMillion(history, dictionary, now);
    }
};

MillionHistory &million()
{
    static MillionHistory history;
    return history;
}

void BM_StatisticsWindow(benchmark::State &state)
{
    MillionHistory &data = million();
    ReviewHistory history;
    if (!history.open(data.path).isOpen()) {
        state.SkipWithError("cannot open the history");
        return;
    }
    const frmStatistics::Dictionary dictionary{data.dictionary, u"words.vcb"_s, languages(), entries(), direction()};
    for (auto _ : state) {
        frmStatistics window(history, dictionary, data.now);
        window.show();
        QApplication::processEvents();
        window.repaint();
        state.PauseTiming();
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StatisticsWindow)->Unit(benchmark::kMillisecond);

// Choosing the one dictionary instead of all of them: the first three charts again.
void BM_StatisticsWindowScope(benchmark::State &state)
{
    MillionHistory &data = million();
    ReviewHistory history;
    if (!history.open(data.path).isOpen()) {
        state.SkipWithError("cannot open the history");
        return;
    }
    const frmStatistics::Dictionary dictionary{data.dictionary, u"words.vcb"_s, languages(), entries(), direction()};
    frmStatistics window(history, dictionary, data.now);
    window.show();
    QApplication::processEvents();
    bool one = false;
    for (auto _ : state) {
        one = !one;
        window.setShowsThisDictionary(one);
        window.repaint();
    }
}
BENCHMARK(BM_StatisticsWindowScope)->Unit(benchmark::kMillisecond);

// The first open of the history in a run, with its check of the whole file.
void BM_OpenHistoryOneMillion(benchmark::State &state)
{
    MillionHistory &data = million();
    for (auto _ : state) {
        ReviewHistory history;
        if (!history.open(data.path).isOpen()) {
            state.SkipWithError("cannot open the history");
            break;
        }
    }
}
BENCHMARK(BM_OpenHistoryOneMillion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadStartupTexts();
    LoadInterfaceTexts();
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
