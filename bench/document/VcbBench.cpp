// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a full dictionary file: 10 000 entries in ten languages.
#include "SampleDictionary.h"

#include "document/DictionaryModel.h"
#include "document/VcbFormat.h"
#include "platform/Windows1252.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QByteArray &sampleFile()
{
    static const QByteArray bytes =
        serializeVcb(QStringLiteral("teacher"), SampleDictionary::headers(), SampleDictionary::entries());
    return bytes;
}

constexpr QByteArrayView kDataLine{"[Data]\r\n"};

// UTF-16 to Windows-1252 by one lookup (characters outside the code page give "?"); the other
// way is the program's own table.
const std::array<char, 65536> &encodeTable()
{
    static const std::array<char, 65536> table = [] {
        std::array<char, 65536> t;
        t.fill('?');
        const char16_t *decode = Windows1252::decodeTable();
        for (int b = 0; b < 256; ++b)
            t[decode[b]] = char(b);
        return t;
    }();
    return table;
}

// The sample's cells as one UTF-16 buffer, cell i being text[offsets[i], offsets[i + 1]).
struct FlatCells {
    std::vector<char16_t> text;
    std::vector<qsizetype> offsets;
};

FlatCells flatSample()
{
    FlatCells flat;
    flat.offsets.push_back(0);
    for (const QStringList &entry : SampleDictionary::entries()) {
        for (const QString &cell : entry) {
            flat.text.insert(flat.text.end(), cell.utf16(), cell.utf16() + cell.size());
            flat.offsets.push_back(qsizetype(flat.text.size()));
        }
    }
    return flat;
}

// The bound on reading: the data of the file's bytes cut at every separator and decoded by
// table into one UTF-16 buffer with an offset per cell. No lines, entries, checks or model.
// Each pass's result is held until the next one is made, as a dictionary holds its words while
// the next file is read, so neither pass finds the other's memory warm.
void BM_SplitDecodeLimit(benchmark::State &state)
{
    const QByteArray &bytes = sampleFile();
    const QByteArrayView data = QByteArrayView(bytes).sliced(bytes.indexOf(kDataLine) + kDataLine.size());
    const char16_t *const table = Windows1252::decodeTable();
    const char *const sep = VcbSeparator.data();
    const size_t sepSize = size_t(VcbSeparator.size());
    size_t cells = 0;
    std::unique_ptr<char16_t[]> heldText;
    std::vector<quint32> heldOffsets;
    for (auto _ : state) {
        std::unique_ptr<char16_t[]> text(new char16_t[size_t(data.size())]);
        std::vector<quint32> offsets;
        offsets.reserve(size_t(data.size()) / sepSize + 1);
        char16_t *out = text.get();
        const char *pos = data.data();
        const char *const end = pos + data.size();
        while (size_t(end - pos) >= sepSize) {
            const auto *hit = static_cast<const char *>(std::memchr(pos, sep[0], size_t(end - pos) - sepSize + 1));
            if (!hit)
                break;
            if (std::memcmp(hit, sep, sepSize) != 0) {
                for (; pos <= hit; ++pos)
                    *out++ = table[static_cast<unsigned char>(*pos)];
                continue;
            }
            for (; pos < hit; ++pos)
                *out++ = table[static_cast<unsigned char>(*pos)];
            offsets.push_back(quint32(out - text.get()));
            pos = hit + sepSize;
        }
        cells = offsets.size();
        benchmark::DoNotOptimize(text.get());
        benchmark::DoNotOptimize(offsets.data());
        heldText = std::move(text);
        heldOffsets = std::move(offsets);
    }
    if (cells != size_t(SampleDictionary::EntryCount) * (SampleDictionary::LanguageCount + 1))
        state.SkipWithError("not every cell was read");
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SplitDecodeLimit)->Unit(benchmark::kMillisecond);

// Parse and decode into the model, as opening a file does: straight into the compact cells.
void BM_ReadIntoModel(benchmark::State &state)
{
    const QByteArray &bytes = sampleFile();
    DictionaryModel model;
    for (auto _ : state) {
        VcbReadResult read = parseVcbIntoCells(bytes);
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), read.headers.mid(1)), std::move(read.cells));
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
        VcbReadResult read = readVcbFileIntoCells(path);
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), read.headers.mid(1)), std::move(read.cells));
        benchmark::DoNotOptimize(model.entryCount());
    }
    state.SetBytesProcessed(state.iterations() * sampleFile().size());
}
BENCHMARK(BM_ReadFileIntoModel)->Unit(benchmark::kMillisecond);

void BM_Serialize(benchmark::State &state)
{
    DictionaryModel model;
    SampleDictionary::fill(model);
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
    SampleDictionary::fill(model);
    for (auto _ : state) {
        if (!writeVcbFile(path, QStringLiteral("teacher"), model).ok) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * sampleFile().size());
}
BENCHMARK(BM_WriteFile)->Unit(benchmark::kMillisecond);

// The bound on writing: the header bytes, then every cell of one UTF-16 buffer encoded by
// table and followed by the separator, into one buffer written and committed through
// QSaveFile in one write.
void BM_EncodeWriteLimit(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sample.vcb"));
    const QByteArray &sample = sampleFile();
    const QByteArrayView head = QByteArrayView(sample).first(sample.indexOf(kDataLine) + kDataLine.size());
    const FlatCells flat = flatSample();
    const std::array<char, 65536> &table = encodeTable();
    const qsizetype cells = qsizetype(flat.offsets.size()) - 1;
    for (auto _ : state) {
        QByteArray out(head.size() + qsizetype(flat.text.size()) + cells * VcbSeparator.size() + 7, Qt::Uninitialized);
        char *dst = out.data();
        std::memcpy(dst, head.data(), size_t(head.size()));
        dst += head.size();
        for (qsizetype c = 0; c < cells; ++c) {
            for (qsizetype i = flat.offsets[c]; i < flat.offsets[c + 1]; ++i)
                *dst++ = table[flat.text[i]];
            std::memcpy(dst, VcbSeparator.data(), size_t(VcbSeparator.size()));
            dst += VcbSeparator.size();
        }
        std::memcpy(dst, "[EOF]\r\n", 7);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * sample.size());
}
BENCHMARK(BM_EncodeWriteLimit)->Unit(benchmark::kMillisecond);

} // namespace
