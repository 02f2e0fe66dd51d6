// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a 10 000-entry word list in two and in ten languages from KVTML and CSV into the model, and
// exporting one, as File > Open and File > Export do (the file read or written included).
#include "SampleDictionary.h"

#include "document/DelimitedFormat.h"
#include "document/DictionaryModel.h"
#include "document/ExchangeFiles.h"
#include "document/KvtmlFormat.h"
#include "document/WordListFormats.h"
#include "document/XmlScanner.h"
#include "platform/WholeFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The sample in the format of the file name's extension, written as Export writes it.
QString writeSample(const QTemporaryDir &dir, const QString &name, int languages)
{
    const QString path = dir.filePath(name);
    const QStringList headers = SampleDictionary::headers(languages);
    const QList<QStringList> entries = SampleDictionary::entries(languages);
    const QByteArray bytes =
        wordListFormatOf(name)->write({headers, entries, QStringLiteral("sample"), QStringLiteral("Page")});
    return writeWholeFile(path, bytes).ok ? path : QString();
}

void intoModel(DictionaryModel &model, ImportedDictionary dictionary)
{
    nameLanguages(dictionary, QStringLiteral("Language"));
    model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), dictionary.languages),
                     std::move(dictionary.entries));
}

void BM_ImportKvtml(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeSample(dir, QStringLiteral("sample.kvtml"), int(state.range(0)));
    DictionaryModel model;
    qsizetype size = 0;
    for (auto _ : state) {
        const ImportResult<QByteArray> bytes = readExchangeFile(path);
        size = bytes.value.size();
        ImportResult<ImportedDictionary> read = parseKvtml(bytes.value);
        intoModel(model, std::move(read.value));
        benchmark::DoNotOptimize(model.entryCount());
    }
    if (model.entryCount() != SampleDictionary::EntryCount)
        state.SkipWithError("not every entry was read");
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_ImportKvtml)->Arg(2)->Arg(10)->ArgName("languages")->Unit(benchmark::kMillisecond);

// The XML reader of the import alone going through the same file, token by token, doing nothing
// with them: the floor under BM_ImportKvtml.
void BM_KvtmlTokensOnly(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeSample(dir, QStringLiteral("sample.kvtml"), int(state.range(0)));
    qsizetype size = 0;
    for (auto _ : state) {
        const ImportResult<QByteArray> bytes = readExchangeFile(path);
        size = bytes.value.size();
        XmlScanner xml(bytes.value);
        qint64 tokens = 0;
        for (XmlScanner::Token token = xml.next(); token != XmlScanner::Token::EndDocument
                                                   && token != XmlScanner::Token::Invalid;
             token = xml.next())
            ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_KvtmlTokensOnly)->Arg(2)->Arg(10)->ArgName("languages")->Unit(benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeSample(dir, QStringLiteral("sample.csv"), int(state.range(0)));
    DictionaryModel model;
    qsizetype size = 0;
    for (auto _ : state) {
        const ImportResult<QByteArray> bytes = readExchangeFile(path);
        size = bytes.value.size();
        const ImportResult<DelimitedTable> table = readDelimited(bytes.value, DelimitedKind::Csv);
        intoModel(model, tableToDictionary(table.value.rows, proposedOptions(table.value.rows)));
        benchmark::DoNotOptimize(model.entryCount());
    }
    if (model.entryCount() != SampleDictionary::EntryCount)
        state.SkipWithError("not every entry was read");
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_ImportCsv)->Arg(2)->Arg(10)->ArgName("languages")->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State &state, const char *extension)
{
    const WordListFormat &format = *wordListFormatOf(QStringLiteral("export.") + QLatin1String(extension));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export"));
    DictionaryModel model;
    SampleDictionary::fill(model);
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes =
            format.write({model.headers(), model.entries(), QStringLiteral("sample"), QStringLiteral("Page")});
        size = bytes.size();
        if (!writeWholeFile(path, bytes).ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = double(size);
}
BENCHMARK_CAPTURE(BM_Export, kvtml, "kvtml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, csv, "csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Export, tab_separated, "txt")->Unit(benchmark::kMillisecond);

} // namespace
