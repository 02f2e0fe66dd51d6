// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the CSV and tab-separated readers: they must never crash, hang or read out
// of bounds, the dictionary made of the rows must have the shape of one, and what they read must
// export and read again unchanged.
#include "document/DelimitedFormat.h"
#include "document/DictionaryModel.h"
#include "texts/LoadTexts.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void readAs(QByteArrayView bytes, DelimitedKind kind, DelimitedOptions options)
{
    const ImportResult<DelimitedTable> table = readDelimited(bytes, kind);
    if (!table.ok()) {
        check(table.value.rows.isEmpty());
        return;
    }
    check(!table.value.rows.isEmpty());
    if (options.firstColumnPages)
        options.firstColumnPages = canBePageColumn(table.value.rows, options.firstRowHeadings);
    ImportedDictionary dictionary = tableToDictionary(table.value.rows, options);
    check(dictionary.languages.size() <= MaxImportedLanguages);
    check(dictionary.entries.size() <= DictionaryModel::MaxEntryCount);
    for (const QStringList &entry : dictionary.entries)
        check(entry.size() == dictionary.languages.size() + 1);
    nameLanguages(dictionary, QStringLiteral("Language"));

    QStringList headers{QStringLiteral("Page")};
    headers += dictionary.languages;
    const QChar separator = kind == DelimitedKind::Csv ? QChar(u',') : QChar(u'\t');
    const QByteArray written = serializeDelimited(headers, dictionary.entries, separator, kind == DelimitedKind::Csv);
    const ImportResult<DelimitedTable> again = readDelimited(written, kind);
    check(again.ok());
    check(again.value.separator == separator);
    const ImportedDictionary back = tableToDictionary(again.value.rows, {true, true});
    check(back.languages == dictionary.languages);
    check(back.entries == dictionary.entries);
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
    const DelimitedOptions options{size > 0 && (data[0] & 1), size > 0 && (data[0] & 2)};
    readAs(bytes, DelimitedKind::Csv, options);
    readAs(bytes, DelimitedKind::TabSeparated, options);
    return 0;
}
