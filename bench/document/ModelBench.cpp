// SPDX-License-Identifier: GPL-3.0-or-later
// The model's bulk operations on a full dictionary: 10 000 entries in ten languages.
#include "SampleDictionary.h"

#include "document/DictionaryModel.h"

#include <QCollator>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

QList<int> allRows(const DictionaryModel &model)
{
    QList<int> rows(model.entryCount());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Nine languages, adding the tenth before the first.
void BM_InsertLanguage(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount - 1);
    for (auto _ : state) {
        model.insertLanguage(1, QStringLiteral("Nieuwe taal"), QStringLiteral("Nieuw Woord"));
        state.PauseTiming();
        model.removeLanguage(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertLanguage)->Unit(benchmark::kMillisecond);

void BM_RemoveLanguage(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount);
    for (auto _ : state) {
        std::optional<RemovedLanguage> removed = model.removeLanguage(5);
        state.PauseTiming();
        model.restoreLanguage(*removed);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveLanguage)->Unit(benchmark::kMillisecond);

void BM_RestoreLanguage(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount);
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<RemovedLanguage> removed = model.removeLanguage(5);
        state.ResumeTiming();
        model.restoreLanguage(*removed);
    }
}
BENCHMARK(BM_RestoreLanguage)->Unit(benchmark::kMillisecond);

void BM_SortByLanguage(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount);
    const QList<DictionaryColumn> columns = model.columns();
    const QList<QStringList> unsorted = model.entries();
    const QCollator collator{QLocale(QLocale::Dutch, QLocale::Netherlands)};
    for (auto _ : state) {
        model.sort(3, Qt::AscendingOrder, collator);
        state.PauseTiming();
        model.replaceAll(columns, unsorted);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortByLanguage)->Unit(benchmark::kMillisecond);

void BM_RemoveAllEntries(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount);
    const QList<int> rows = allRows(model);
    for (auto _ : state) {
        RemovedEntries removed = model.removeEntries(rows);
        state.PauseTiming();
        model.restoreEntries(removed);
        removed = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveAllEntries)->Unit(benchmark::kMillisecond);

void BM_RestoreAllEntries(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount);
    const QList<int> rows = allRows(model);
    for (auto _ : state) {
        state.PauseTiming();
        const RemovedEntries removed = model.removeEntries(rows);
        state.ResumeTiming();
        model.restoreEntries(removed);
    }
}
BENCHMARK(BM_RestoreAllEntries)->Unit(benchmark::kMillisecond);

// A scattered selection: every other entry, removed and restored in one step each.
void BM_RemoveAndRestoreEveryOther(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model, SampleDictionary::LanguageCount);
    QList<int> rows;
    for (int row = 0; row < model.entryCount(); row += 2)
        rows.append(row);
    for (auto _ : state)
        model.restoreEntries(model.removeEntries(rows));
}
BENCHMARK(BM_RemoveAndRestoreEveryOther)->Unit(benchmark::kMillisecond);

} // namespace
