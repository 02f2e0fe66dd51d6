#include "document/DelimitedFormat.h"

#include "document/DictionaryModel.h"

#include <algorithm>

namespace {

constexpr QChar kQuote = u'"';

bool isWholeNumber(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return false;
    return std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isBlankRow(const QStringList &row)
{
    return row.size() == 1 && row.constFirst().isEmpty();
}

qsizetype widthOf(const QList<QStringList> &rows)
{
    qsizetype width = 0;
    for (const QStringList &row : rows)
        width = std::max(width, row.size());
    return width;
}

bool needsQuotes(QStringView cell)
{
    for (const QChar c : cell) {
        switch (c.unicode()) {
        case u'"': case u'\r': case u'\n': case u'\t': case u',': case u';':
            return true;
        default:
            break;
        }
    }
    return false;
}

void appendCell(QString &out, const QString &cell)
{
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += kQuote;
    for (const QChar c : cell) {
        if (c == kQuote)
            out += kQuote;
        out += c;
    }
    out += kQuote;
}

} // namespace

QChar detectSeparator(QStringView text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == kQuote) {
            quoted = !quoted; // a doubled quote toggles twice
        } else if (!quoted) {
            if (c == u'\n' || c == u'\r')
                break;
            commas += c == u',';
            semicolons += c == u';';
            tabs += c == u'\t';
        }
    }
    if (semicolons > commas && semicolons >= tabs)
        return u';';
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    return u',';
}

ImportResult<QList<QStringList>> parseDelimitedText(QStringView text, QChar separator)
{
    ImportResult<QList<QStringList>> result;
    QList<QStringList> &rows = result.value;
    const qsizetype n = text.size();
    if (n == 0)
        return result;
    QStringList row;
    qint64 line = 1;
    qsizetype i = 0;
    while (true) {
        QString cell;
        if (text[i] == kQuote) {
            const qint64 openLine = line;
            ++i;
            while (true) {
                const qsizetype close = text.indexOf(kQuote, i);
                if (close < 0) {
                    result.error = ImportError::at(ImportError::Reason::UnclosedQuote, openLine, 0, {}, {});
                    rows.clear();
                    return result;
                }
                const QStringView chunk = text.sliced(i, close - i);
                line += chunk.count(u'\n');
                cell += chunk;
                if (close + 1 < n && text[close + 1] == kQuote) {
                    cell += kQuote;
                    i = close + 2;
                } else {
                    i = close + 1;
                    break;
                }
            }
        }
        qsizetype end = i;
        while (end < n) {
            const QChar c = text[end];
            if (c == separator || c == u'\n' || c == u'\r')
                break;
            ++end;
        }
        if (cell.isEmpty())
            cell = text.sliced(i, end - i).toString();
        else
            cell += text.sliced(i, end - i);
        i = end;
        row.append(std::move(cell));
        if (i >= n) {
            if (!isBlankRow(row))
                rows.append(std::move(row));
            break;
        }
        if (text[i] == separator) {
            ++i;
            if (i >= n) {
                row.append(QString());
                rows.append(std::move(row));
                break;
            }
            continue;
        }
        i += (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        ++line;
        if (!isBlankRow(row))
            rows.append(std::move(row));
        row = QStringList();
        row.reserve(rows.isEmpty() ? 4 : rows.constLast().size());
        if (i >= n)
            break;
    }
    return result;
}

ImportResult<DelimitedTable> readDelimited(QByteArrayView bytes, DelimitedKind kind)
{
    ImportResult<DelimitedTable> result;
    DecodedText decoded = decodeText(bytes);
    const QChar separator = kind == DelimitedKind::TabSeparated ? QChar(u'\t') : detectSeparator(decoded.text);
    ImportResult<QList<QStringList>> parsed = parseDelimitedText(decoded.text, separator);
    if (!parsed.ok()) {
        result.error = parsed.error;
        return result;
    }
    if (parsed.value.isEmpty()) {
        result.error = ImportError::at(ImportError::Reason::Empty);
        return result;
    }
    result.value = DelimitedTable{std::move(parsed.value), separator, decoded.encoding};
    return result;
}

bool canBePageColumn(const QList<QStringList> &rows, bool firstRowHeadings)
{
    if (widthOf(rows) < 2)
        return false;
    bool anyNumber = false;
    for (qsizetype r = firstRowHeadings ? 1 : 0; r < rows.size(); ++r) {
        const QString cell = rows.at(r).value(0);
        if (cell.trimmed().isEmpty())
            continue;
        if (!isWholeNumber(cell))
            return false;
        anyNumber = true;
    }
    return anyNumber;
}

DelimitedOptions proposedOptions(const QList<QStringList> &rows)
{
    DelimitedOptions options;
    if (rows.size() > 1) {
        const QStringList &first = rows.constFirst();
        options.firstRowHeadings = std::none_of(first.begin(), first.end(), isWholeNumber);
    }
    options.firstColumnPages = canBePageColumn(rows, options.firstRowHeadings);
    return options;
}

ImportedDictionary tableToDictionary(const QList<QStringList> &rows, const DelimitedOptions &options)
{
    ImportedDictionary dictionary;
    const qsizetype width = widthOf(rows);
    const qsizetype pageColumn = options.firstColumnPages && width >= 2 ? 1 : 0;
    const qsizetype languageColumns = width - pageColumn;
    const qsizetype kept = std::min<qsizetype>(languageColumns, MaxImportedLanguages);
    dictionary.droppedLanguages = int(languageColumns - kept);

    qsizetype first = 0;
    if (options.firstRowHeadings && !rows.isEmpty()) {
        const QStringList &headings = rows.constFirst();
        for (qsizetype c = 0; c < kept; ++c)
            dictionary.languages.append(headings.value(pageColumn + c).trimmed());
        first = 1;
    } else {
        dictionary.languages = QStringList(kept);
    }

    const qsizetype available = std::max<qsizetype>(rows.size() - first, 0);
    const qsizetype taken = std::min<qsizetype>(available, DictionaryModel::MaxEntryCount);
    dictionary.droppedEntries = int(available - taken);
    dictionary.entries.reserve(taken);
    for (qsizetype r = first; r < first + taken; ++r) {
        const QStringList &row = rows.at(r);
        QStringList entry;
        entry.reserve(kept + 1);
        entry.append(pageColumn ? row.value(0).trimmed() : QString());
        for (qsizetype c = 0; c < kept; ++c)
            entry.append(row.value(pageColumn + c));
        dictionary.entries.append(std::move(entry));
    }
    return dictionary;
}

QByteArray serializeDelimited(const QStringList &headers, const QList<QStringList> &entries, QChar separator,
                              bool byteOrderMark)
{
    QString text;
    text.reserve((entries.size() + 1) * headers.size() * 12);
    const auto appendRow = [&](const QStringList &cells) {
        for (qsizetype c = 0; c < headers.size(); ++c) {
            if (c > 0)
                text += separator;
            appendCell(text, cells.value(c));
        }
        text += u"\r\n";
    };
    appendRow(headers);
    for (const QStringList &entry : entries)
        appendRow(entry);
    QByteArray out = byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    out += text.toUtf8();
    return out;
}
