// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/WordListFormats.h"

#include "document/KvtmlFormat.h"
#include "document/SingleLine.h"
#include "texts/ExchangeTexts.h"
#include "texts/FilterTexts.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

ImportResult<DelimitedTable> readCsv(QByteArrayView bytes)
{
    return readDelimited(bytes, DelimitedKind::Csv);
}

ImportResult<DelimitedTable> readTabSeparated(QByteArrayView bytes)
{
    return readDelimited(bytes, DelimitedKind::TabSeparated);
}

QByteArray writeKvtml(const WordListExport &dictionary)
{
    return serializeKvtml(dictionary.headers, dictionary.entries, dictionary.title, dictionary.lessonWord);
}

QByteArray writeCsv(const WordListExport &dictionary)
{
    return serializeDelimited(dictionary.headers, dictionary.entries, u',', true);
}

QByteArray writeTabSeparated(const WordListExport &dictionary)
{
    return serializeDelimited(dictionary.headers, dictionary.entries, u'\t', false);
}

QStringList patterns(const QStringList &extensions)
{
    QStringList out;
    for (const QString &extension : extensions)
        out.append(u"*."_s + extension);
    return out;
}

// "KVTML files (*.kvtml)|*.kvtml"
QString filterEntry(const QString &name, const QStringList &patterns)
{
    return name + u" ("_s + patterns.join(u", "_s) + u")|"_s + patterns.join(u';');
}

} // namespace

const QList<WordListFormat> &wordListFormats()
{
    static const QList<WordListFormat> formats{
        {{u"kvtml"_s}, &ExchangeTextsRecord::kvtmlName, false, nullptr, parseKvtml, writeKvtml},
        {{u"csv"_s}, &ExchangeTextsRecord::csvName, true, readCsv, nullptr, writeCsv},
        {{u"txt"_s, u"tsv"_s}, &ExchangeTextsRecord::tabSeparatedName, true, readTabSeparated, nullptr,
         writeTabSeparated},
    };
    return formats;
}

const WordListFormat *wordListFormatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const WordListFormat &format : wordListFormats()) {
        if (format.extensions.contains(suffix))
            return &format;
    }
    return nullptr;
}

ImportResult<ImportedDictionary> readWordList(const WordListFormat &format, QByteArrayView bytes)
{
    if (!format.showsImportDialog)
        return format.readDictionary(bytes);
    ImportResult<ImportedDictionary> result;
    const ImportResult<DelimitedTable> table = format.readRows(bytes);
    if (!table.ok()) {
        result.error = table.error;
        return result;
    }
    result.value = tableToDictionary(table.value, proposedOptions(table.value.rows));
    return result;
}

void makeOneLineWords(ImportedDictionary &dictionary)
{
    for (QString &language : dictionary.languages)
        language = SingleLine::text(language);
    for (QStringList &entry : dictionary.entries) {
        for (QString &cell : entry) {
            if (SingleLine::holdsBreaks(cell))
                cell = SingleLine::text(cell);
        }
    }
}

QString wordListOpenFilter()
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    // The Wordfolio file type's patterns follow the bar of its filter text.
    const QString dictionaries = FilterTexts::active().dictionaries;
    QStringList all = dictionaries.section(u'|', 1).split(u';', Qt::SkipEmptyParts);
    QStringList entries{dictionaries};
    for (const WordListFormat &format : wordListFormats()) {
        all += patterns(format.extensions);
        entries.append(filterEntry(texts.*format.name, patterns(format.extensions)));
    }
    entries.prepend(filterEntry(texts.wordListsName, all));
    return entries.join(u'|');
}

QString wordListExportFilter()
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    QStringList entries;
    for (const WordListFormat &format : wordListFormats())
        entries.append(filterEntry(texts.*format.name, patterns(format.extensions.mid(0, 1))));
    return entries.join(u'|');
}
