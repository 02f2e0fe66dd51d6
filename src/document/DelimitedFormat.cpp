#include "document/DelimitedFormat.h"

#include "document/DictionaryModel.h"

#include <algorithm>
#include <optional>

namespace {

constexpr QChar kQuote = u'"';

bool isWholeNumber(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return false;
    return std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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

namespace {

// The rows a dictionary can take (the entry limit and a heading row) and the cells of a row it
// can take (the page column and ten languages). Rows and cells beyond are read and counted but
// not kept, so a large file of short cells cannot take more memory than its text.
constexpr qsizetype kKeptRows = DictionaryModel::MaxEntryCount + 1;
constexpr qsizetype kKeptCells = DictionaryModel::MaxColumns;

// Reads the rows of text into table (rows, rowCount, width); an error names the line where a
// quoted cell opened that never closes.
std::optional<ImportError> parseRows(QStringView text, QChar separator, DelimitedTable &table)
{
    QList<QStringList> &rows = table.rows;
    const qsizetype n = text.size();
    if (n == 0)
        return std::nullopt;
    QStringList row;
    qsizetype cells = 0;       // of the row so far, kept or not
    bool blank = true;         // the row so far is nothing but one empty cell
    const auto endRow = [&] {
        if (!(cells == 1 && blank)) {
            ++table.rowCount;
            table.width = std::max(table.width, cells);
            if (rows.size() < kKeptRows)
                rows.append(std::move(row));
        }
        row = QStringList();
        if (rows.size() < kKeptRows)
            row.reserve(rows.isEmpty() ? 4 : rows.constLast().size());
        cells = 0;
        blank = true;
    };
    qint64 line = 1;
    qsizetype i = 0;
    while (true) {
        const bool keep = rows.size() < kKeptRows && cells < kKeptCells;
        QString cell;
        qsizetype length = 0; // of the cell's text, kept or not
        if (text[i] == kQuote) {
            const qint64 openLine = line;
            ++i;
            while (true) {
                const qsizetype close = text.indexOf(kQuote, i);
                if (close < 0) {
                    rows.clear();
                    return ImportError::at(ImportError::Reason::UnclosedQuote, openLine, 0, {}, {});
                }
                const QStringView chunk = text.sliced(i, close - i);
                line += chunk.count(u'\n');
                length += chunk.size();
                if (keep)
                    cell += chunk;
                if (close + 1 < n && text[close + 1] == kQuote) {
                    ++length;
                    if (keep)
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
        if (keep) {
            if (cell.isEmpty())
                cell = text.sliced(i, end - i).toString();
            else
                cell += text.sliced(i, end - i);
        }
        length += end - i;
        blank = blank && cells == 0 && length == 0;
        i = end;
        ++cells;
        if (keep)
            row.append(std::move(cell));
        if (i >= n) {
            endRow();
            break;
        }
        if (text[i] == separator) {
            ++i;
            if (i >= n) {
                ++cells;
                if (rows.size() < kKeptRows && cells <= kKeptCells)
                    row.append(QString());
                blank = false;
                endRow();
                break;
            }
            blank = false;
            continue;
        }
        i += (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        ++line;
        endRow();
        if (i >= n)
            break;
    }
    return std::nullopt;
}

} // namespace

ImportResult<QList<QStringList>> parseDelimitedText(QStringView text, QChar separator)
{
    ImportResult<QList<QStringList>> result;
    DelimitedTable table;
    result.error = parseRows(text, separator, table);
    if (result.ok())
        result.value = std::move(table.rows);
    return result;
}

ImportResult<DelimitedTable> readDelimited(QByteArrayView bytes, DelimitedKind kind)
{
    ImportResult<DelimitedTable> result;
    DecodedText decoded = decodeText(bytes);
    DelimitedTable &table = result.value;
    table.separator = kind == DelimitedKind::TabSeparated ? QChar(u'\t') : detectSeparator(decoded.text);
    table.encoding = decoded.encoding;
    result.error = parseRows(decoded.text, table.separator, table);
    if (result.ok() && table.rows.isEmpty())
        result.error = ImportError::at(ImportError::Reason::Empty);
    if (!result.ok())
        table = DelimitedTable{};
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
    DelimitedTable table;
    table.rows = rows;
    table.rowCount = rows.size();
    table.width = widthOf(rows);
    return tableToDictionary(table, options);
}

ImportedDictionary tableToDictionary(const DelimitedTable &table, const DelimitedOptions &options)
{
    const QList<QStringList> &rows = table.rows;
    ImportedDictionary dictionary;
    const qsizetype width = std::max(table.width, widthOf(rows));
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

    const qsizetype available = std::max<qsizetype>(std::max(table.rowCount, rows.size()) - first, 0);
    const qsizetype taken = std::min<qsizetype>({available, rows.size() - first, DictionaryModel::MaxEntryCount});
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
