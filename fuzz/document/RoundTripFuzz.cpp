// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened as each word-list format, as Open reads them when the import dialog's proposal
// is taken; what opens is exported in each format and opened again the same way, and must come
// back the same: the same languages, pages and words, nothing left out. The first byte chooses
// the interface language, whose page heading and lesson word the files are written with.
#include "document/ImportedDictionary.h"
#include "document/WordListFormats.h"
#include "texts/InterfaceLanguage.h"
#include "texts/LoadTexts.h"
#include "texts/TextTables.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool loaded = [] {
        LoadStartupTexts();
        LoadInterfaceTexts();
        return true;
    }();
    (void)loaded;
    setInterfaceLanguage(size > 0 && (data[0] & 1) ? 1 : 0);
    const QString languageWord = DictionaryTexts::active().languageHeader;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    for (const WordListFormat &from : wordListFormats()) {
        ImportResult<ImportedDictionary> opened = readWordList(from, bytes);
        if (!opened.ok())
            continue;
        ImportedDictionary &dictionary = opened.value;
        nameLanguages(dictionary, languageWord);
        makeOneLineWords(dictionary);
        check(dictionary.languages.size() >= 2 && dictionary.languages.size() <= MaxImportedLanguages, "languages");
        QStringList headers{DictionaryTexts::active().pageHeader};
        headers += dictionary.languages;

        for (const WordListFormat &to : wordListFormats()) {
            const QByteArray written =
                to.write({headers, dictionary.entries, QStringLiteral("title"), ExchangeTexts::active().lessonWord});
            ImportResult<ImportedDictionary> again = readWordList(to, written);
            check(again.ok(), "the export cannot be read");
            nameLanguages(again.value, languageWord);
            check(again.value.languages == dictionary.languages, "languages differ");
            check(again.value.entries == dictionary.entries, "entries differ");
            check(again.value.droppedLanguages == 0 && again.value.droppedEntries == 0, "something left out");
        }
    }
    return 0;
}
