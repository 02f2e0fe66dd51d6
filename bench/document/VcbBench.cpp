// Reading and writing a full dictionary file: 10 000 entries in ten languages.
#include "SampleDictionary.h"

#include "document/DictionaryModel.h"
#include "document/VcbFormat.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QByteArray &sampleFile()
{
    static const QByteArray bytes =
        serializeVcb(QStringLiteral("teacher"), SampleDictionary::headers(), SampleDictionary::entries());
    return bytes;
}

// Parse and decode into the model, as opening a file does.
void BM_ReadIntoModel(benchmark::State &state)
{
    const QByteArray &bytes = sampleFile();
    DictionaryModel model;
    for (auto _ : state) {
        VcbReadResult read = parseVcb(bytes);
        QStringList languages = read.headers.mid(1);
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), languages), std::move(read.entries));
        benchmark::DoNotOptimize(model.entryCount());
    }
    if (model.entryCount() != SampleDictionary::EntryCount)
        state.SkipWithError("not every entry was read");
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadIntoModel)->Unit(benchmark::kMillisecond);

void BM_ReadFileIntoModel(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.vcb"));
    if (!writeVcbFile(path, QStringLiteral("teacher"), SampleDictionary::headers(), SampleDictionary::entries()).ok) {
        state.SkipWithError("cannot write the sample file");
        return;
    }
    DictionaryModel model;
    for (auto _ : state) {
        VcbReadResult read = readVcbFile(path);
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), read.headers.mid(1)), std::move(read.entries));
        benchmark::DoNotOptimize(model.entryCount());
    }
    state.SetBytesProcessed(state.iterations() * sampleFile().size());
}
BENCHMARK(BM_ReadFileIntoModel)->Unit(benchmark::kMillisecond);

void BM_Serialize(benchmark::State &state)
{
    DictionaryModel model;
    model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), SampleDictionary::headers().mid(1)),
                     SampleDictionary::entries());
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = serializeVcb(QStringLiteral("teacher"), model);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_Serialize)->Unit(benchmark::kMillisecond);

// Serialise and save through QSaveFile, as Save does.
void BM_WriteFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.vcb"));
    DictionaryModel model;
    model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), SampleDictionary::headers().mid(1)),
                     SampleDictionary::entries());
    for (auto _ : state) {
        if (!writeVcbFile(path, QStringLiteral("teacher"), model).ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * sampleFile().size());
}
BENCHMARK(BM_WriteFile)->Unit(benchmark::kMillisecond);

} // namespace
