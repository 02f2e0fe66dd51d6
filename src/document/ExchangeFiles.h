#pragma once

#include "document/ImportedDictionary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Which word-list format a file is, by its extension, and moving its bytes in and out.
enum class ExchangeFormat { None, Kvtml, Csv, TabSeparated };

// .kvtml, .csv, and .txt or .tsv, in any capitals; None for anything else (.vcb included).
ExchangeFormat exchangeFormatOf(const QString &path);

// The whole file, or CannotOpen with the system's reason.
ImportResult<QByteArray> readExchangeFile(const QString &path);

// The file's bytes of a dictionary in the given format: KVTML (lessons named lessonWord and the
// page), CSV with commas and a byte-order mark, or tab-separated UTF-8 text. None gives nothing.
QByteArray exportBytes(ExchangeFormat format, const QStringList &headers, const QList<QStringList> &entries,
                       const QString &title, const QString &lessonWord);
// An exported file is written with writeWholeFile (platform/WholeFile.h).
