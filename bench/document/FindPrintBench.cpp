// SPDX-License-Identifier: GPL-3.0-or-later
// Find next and the print layout on a full dictionary: 10 000 entries in ten languages.
#include "SampleDictionary.h"

#include "document/DictionaryModel.h"
#include "document/FindText.h"
#include "document/PrintLayout.h"

#include <benchmark/benchmark.h>

namespace {

// The one match is the last word of the last entry: every cell is compared once.
void BM_FindNextLastCell(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model);
    const int last = model.entryCount() - 1;
    model.setCell(last, model.columnCount() - 1, QStringLiteral("Zeldzaamheid"));
    for (auto _ : state) {
        const int found = FindText::nextMatch(model, 0, QStringLiteral("ZELDZAAM"));
        if (found != last + 1)
            state.SkipWithError("the match was not found");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindNextLastCell)->Unit(benchmark::kMillisecond);

// Lines and pages of the whole dictionary on A4 at 10 points (about 90 characters a line).
void BM_PrintLayoutAllEntries(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model);
    const QList<int> rows = PrintLayout::allRows(model);
    for (auto _ : state) {
        const auto pages =
            PrintLayout::pages(PrintLayout::heading(model, 90), PrintLayout::entryBlocks(model, rows, 90), 60);
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_PrintLayoutAllEntries)->Unit(benchmark::kMillisecond);

} // namespace
