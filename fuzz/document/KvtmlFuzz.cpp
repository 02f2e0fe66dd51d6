// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the KVTML reader: it must never crash, hang or read out of bounds, what it
// returns must have the shape of a dictionary, and what it reads must export and read again
// unchanged.
#include "document/DictionaryModel.h"
#include "document/KvtmlFormat.h"
#include "texts/LoadTexts.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The page words of both interface languages, by which the readers know their own files.
    static const bool loaded = [] {
        LoadInterfaceTexts();
        return true;
    }();
    (void)loaded;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ImportResult<ImportedDictionary> read = parseKvtml(bytes);
    if (!read.ok()) {
        check(read.value.entries.isEmpty() && read.value.languages.isEmpty());
        return 0;
    }
    const ImportedDictionary &dictionary = read.value;
    check(!dictionary.languages.isEmpty() || dictionary.droppedLanguages == 0);
    check(dictionary.languages.size() <= MaxImportedLanguages);
    check(dictionary.entries.size() <= DictionaryModel::MaxEntryCount);
    for (const QStringList &entry : dictionary.entries)
        check(entry.size() == dictionary.languages.size() + 1);

    QStringList headers{QStringLiteral("Page")};
    headers += dictionary.languages;
    const ImportResult<ImportedDictionary> again =
        parseKvtml(serializeKvtml(headers, dictionary.entries, QStringLiteral("title"), QStringLiteral("Page")));
    check(again.ok());
    check(again.value.entries == dictionary.entries);
    check(again.value.languages == dictionary.languages);
    return 0;
}
