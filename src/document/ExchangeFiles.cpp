#include "document/ExchangeFiles.h"

#include "document/DelimitedFormat.h"
#include "document/KvtmlFormat.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

ExchangeFormat exchangeFormatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"kvtml")
        return ExchangeFormat::Kvtml;
    if (suffix == u"csv")
        return ExchangeFormat::Csv;
    if (suffix == u"txt" || suffix == u"tsv")
        return ExchangeFormat::TabSeparated;
    return ExchangeFormat::None;
}

ImportResult<QByteArray> readExchangeFile(const QString &path)
{
    ImportResult<QByteArray> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ImportError::at(ImportError::Reason::CannotOpen, 0, 0, {}, file.errorString());
        return result;
    }
    result.value = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = ImportError::at(ImportError::Reason::CannotOpen, 0, 0, {}, file.errorString());
        result.value.clear();
    }
    return result;
}

QByteArray exportBytes(ExchangeFormat format, const QStringList &headers, const QList<QStringList> &entries,
                       const QString &title, const QString &lessonWord)
{
    switch (format) {
    case ExchangeFormat::Kvtml:
        return serializeKvtml(headers, entries, title, lessonWord);
    case ExchangeFormat::Csv:
        return serializeDelimited(headers, entries, u',', true);
    case ExchangeFormat::TabSeparated:
        return serializeDelimited(headers, entries, u'\t', false);
    case ExchangeFormat::None:
        break;
    }
    return {};
}
