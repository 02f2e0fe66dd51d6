// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DelimitedFormat.h"

#include "document/DictionaryModel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

constexpr QChar kQuote = u'"';

// The rows a dictionary can take (the entry limit and a heading row) and the cells of a row it
// can take (the page column and ten languages). Rows and cells beyond are read and counted but
// not kept, so a large file of short cells cannot take more memory than its text.
constexpr qsizetype kKeptRows = DictionaryModel::MaxEntryCount + 1;
constexpr qsizetype kKeptCells = DictionaryModel::MaxColumns;
// The rows the separator is chosen over.
constexpr int kSniffedRows = 20;

bool isWholeNumber(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return false;
    return std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isPageHeading(QStringView cell)
{
    const QStringView trimmed = cell.trimmed();
    const QStringList headings = pageColumnHeadings();
    return std::any_of(headings.begin(), headings.end(),
                       [trimmed](const QString &heading) { return trimmed.compare(heading, Qt::CaseInsensitive) == 0; });
}

qsizetype widthOf(const QList<QStringList> &rows)
{
    qsizetype width = 0;
    for (const QStringList &row : rows)
        width = std::max(width, row.size());
    return width;
}

bool isFormulaStart(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

// A cell a spreadsheet would run as a formula: "=", "+", "-" or "@" first, after any apostrophes
// (so that a cell which itself starts with an apostrophe reads back as it went).
bool looksLikeFormula(QStringView cell)
{
    qsizetype i = 0;
    while (i < cell.size() && cell[i] == u'\'')
        ++i;
    return i < cell.size() && isFormulaStart(cell[i]);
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

void appendCell(QString &out, const QString &raw, bool guardFormulas)
{
    const QString cell = holdsUnkeptCharacters(raw) ? withKeptCharacters(raw) : raw;
    const bool formula = guardFormulas && looksLikeFormula(cell);
    if (!formula && !needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += kQuote;
    if (formula)
        out += u'\'';
    for (const QChar c : cell) {
        if (c == kQuote)
            out += kQuote;
        out += c;
    }
    out += kQuote;
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Reads rows of delimited text into a table, as many as it keeps.
class RowReader
{
public:
    RowReader(QStringView text, QChar separator, DelimitedKind kind, DelimitedTable &table)
        : m_text(text)
        , m_separator(separator)
        , m_kind(kind)
        , m_table(table)
    {
    }

    std::optional<ImportError> read()
    {
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        while (i < n) {
            if (!readCell(i))
                return m_error;
            if (i >= n) {
                endRow(false);
                break;
            }
            if (m_text[i] == m_separator) {
                ++i;
                if (i >= n || isLineEnd(m_text[i])) {
                    // A separator at the end of the line: an empty last cell, unless every line
                    // ends so (see finish).
                    addCell(QString(), 0);
                    endRow(true);
                    if (i < n)
                        i = skipLineEnd(i);
                }
                continue;
            }
            endRow(false);
            i = skipLineEnd(i);
        }
        finish();
        return std::nullopt;
    }

private:
    qsizetype skipLineEnd(qsizetype i)
    {
        ++m_line;
        return i + ((m_text[i] == u'\r' && i + 1 < m_text.size() && m_text[i + 1] == u'\n') ? 2 : 1);
    }

    bool keeping() const { return m_table.rows.size() < kKeptRows && m_cells < kKeptCells; }

    qsizetype fieldEnd(qsizetype from) const
    {
        qsizetype end = from;
        while (end < m_text.size() && m_text[end] != m_separator && !isLineEnd(m_text[end]))
            ++end;
        return end;
    }

    // Reads the cell at i and leaves i at the separator or line end after it (or the end).
    bool readCell(qsizetype &i)
    {
        const qsizetype n = m_text.size();
        qsizetype quoteAt = i;
        if (m_kind == DelimitedKind::Csv) {
            while (quoteAt < n && m_text[quoteAt] == u' ' && m_separator != u' ')
                ++quoteAt;
        }
        if (quoteAt < n && m_text[quoteAt] == kQuote) {
            const std::optional<bool> quoted = readQuoted(quoteAt, i);
            if (!quoted)
                return false;
            if (*quoted)
                return true;
        }
        const qsizetype end = fieldEnd(i);
        addCell(keeping() ? m_text.sliced(i, end - i).toString() : QString(), end - i);
        i = end;
        return true;
    }

    // A quoted cell from the quote at open: true when read (i after it), false when the text
    // is read as it stands instead (tab-separated text), nothing on an error.
    std::optional<bool> readQuoted(qsizetype open, qsizetype &i)
    {
        const qsizetype n = m_text.size();
        const bool keep = keeping();
        QString cell;
        qsizetype length = 0;
        qint64 lines = 0;
        qsizetype at = open + 1;
        while (true) {
            const qsizetype close = m_text.indexOf(kQuote, at);
            if (close < 0) {
                if (m_kind == DelimitedKind::TabSeparated)
                    return false;
                m_error = ImportError::at(ImportError::Reason::UnclosedQuote, m_line, 0, {}, {});
                m_table.rows.clear();
                return std::nullopt;
            }
            const QStringView chunk = m_text.sliced(at, close - at);
            lines += chunk.count(u'\n') + (chunk.count(u'\r') - chunk.count(u"\r\n"));
            length += chunk.size();
            if (keep)
                cell += chunk;
            if (close + 1 < n && m_text[close + 1] == kQuote) {
                ++length;
                if (keep)
                    cell += kQuote;
                at = close + 2;
                continue;
            }
            at = close + 1;
            break;
        }
        qsizetype end = fieldEnd(at);
        if (m_kind == DelimitedKind::TabSeparated && end != at)
            return false; // the quotes do not wrap the whole field
        // Blanks after the closing quote do not count; other text is kept as it stands.
        const QStringView rest = m_text.sliced(at, end - at);
        if (!rest.trimmed().isEmpty()) {
            length += rest.size();
            if (keep)
                cell += rest;
        }
        m_line += lines;
        addCell(std::move(cell), length);
        i = end;
        return true;
    }

    void addCell(QString cell, qsizetype length)
    {
        m_blank = m_blank && m_cells == 0 && length == 0;
        if (keeping()) {
            // A cell that export kept from running as a formula gets its own text back.
            if (m_kind == DelimitedKind::Csv && cell.size() > 1 && cell.front() == u'\'' && looksLikeFormula(cell))
                cell.remove(0, 1);
            if (m_row.isEmpty() && !m_table.rows.isEmpty())
                m_row.reserve(m_table.rows.constLast().size());
            m_row.append(std::move(cell));
        }
        ++m_cells;
    }

    void endRow(bool endsWithSeparator)
    {
        if (!(m_cells == 1 && m_blank)) {
            ++m_table.rowCount;
            m_table.width = std::max(m_table.width, m_cells);
            m_allEndWithSeparator = m_allEndWithSeparator && endsWithSeparator && m_cells > 1;
            if (m_table.rows.size() < kKeptRows) {
                m_table.rows.append(std::move(m_row));
                m_lastCellKept.push_back(m_cells <= kKeptCells);
            }
        }
        m_row = QStringList();
        m_cells = 0;
        m_blank = true;
    }

    // A spreadsheet that ends every line with a separator made no column of it.
    void finish()
    {
        if (m_kind != DelimitedKind::Csv || m_table.rowCount == 0 || !m_allEndWithSeparator)
            return;
        for (qsizetype r = 0; r < m_table.rows.size(); ++r) {
            if (m_lastCellKept[size_t(r)])
                m_table.rows[r].removeLast();
        }
        --m_table.width;
    }

    QStringView m_text;
    QChar m_separator;
    DelimitedKind m_kind;
    DelimitedTable &m_table;
    QStringList m_row;
    qsizetype m_cells = 0; // of the row so far, kept or not
    bool m_blank = true;   // the row so far is nothing but one empty cell
    bool m_allEndWithSeparator = true;
    std::vector<bool> m_lastCellKept; // per kept row: its last cell is among those kept
    qint64 m_line = 1;
    std::optional<ImportError> m_error;
};

// A first line "sep=;" as spreadsheets write it: the separator, and where the rows start.
std::optional<std::pair<QChar, qsizetype>> separatorLine(QStringView text)
{
    if (text.size() < 5 || !text.startsWith(u"sep=", Qt::CaseInsensitive))
        return std::nullopt;
    const QChar separator = text[4];
    if (separator == kQuote || isLineEnd(separator) || (text.size() > 5 && !isLineEnd(text[5])))
        return std::nullopt;
    qsizetype start = 5;
    if (start < text.size() && text[start] == u'\r')
        ++start;
    if (start < text.size() && text[start] == u'\n')
        ++start;
    return std::pair{separator, start};
}

ImportResult<DelimitedTable> readTable(DelimitedTable table)
{
    ImportResult<DelimitedTable> result;
    table.rows.clear();
    table.rowCount = 0;
    table.width = 0;
    result.error = RowReader(table.text, table.separator, table.kind, table).read();
    if (result.ok() && table.rows.isEmpty())
        result.error = ImportError::at(ImportError::Reason::Empty);
    if (result.ok())
        result.value = std::move(table);
    return result;
}

} // namespace

QChar detectSeparator(QStringView text)
{
    static constexpr std::array<QChar, 3> candidates{u',', u';', u'\t'};
    // Per candidate and row: how often it occurs outside quotes.
    std::array<std::array<int, kSniffedRows>, 3> counts{};
    int rows = 0;
    bool quoted = false;
    bool rowHasText = false;
    for (const QChar c : text) {
        if (c == kQuote) {
            quoted = !quoted; // a doubled quote toggles twice
            rowHasText = true;
        } else if (!quoted && isLineEnd(c)) {
            if (rowHasText && ++rows == kSniffedRows)
                break;
            rowHasText = false;
        } else {
            rowHasText = true;
            if (!quoted) {
                for (size_t k = 0; k < candidates.size(); ++k)
                    counts[k][size_t(rows)] += c == candidates[k];
            }
        }
    }
    if (rowHasText && rows < kSniffedRows)
        ++rows;

    struct Score {
        int rowsWith = 0;   // rows that hold it
        int consistent = 0; // rows that hold it as often as most rows that hold it
        int first = 0;      // in the first row
        auto operator<=>(const Score &) const = default;
    };
    Score best;
    QChar chosen = u',';
    for (size_t k = 0; k < candidates.size(); ++k) {
        Score score;
        std::array<int, kSniffedRows> sorted = counts[k];
        for (int r = 0; r < rows; ++r)
            score.rowsWith += sorted[size_t(r)] > 0;
        score.first = counts[k][0];
        std::sort(sorted.begin(), sorted.begin() + rows);
        for (int r = 0; r < rows;) {
            int same = r;
            while (same < rows && sorted[size_t(same)] == sorted[size_t(r)])
                ++same;
            if (sorted[size_t(r)] > 0)
                score.consistent = std::max(score.consistent, same - r);
            r = same;
        }
        if (score > best) {
            best = score;
            chosen = candidates[k];
        }
    }
    return chosen;
}

ImportResult<QList<QStringList>> parseDelimitedText(QStringView text, QChar separator, DelimitedKind kind)
{
    ImportResult<QList<QStringList>> result;
    DelimitedTable table;
    result.error = RowReader(text, separator, kind, table).read();
    if (result.ok())
        result.value = std::move(table.rows);
    return result;
}

ImportResult<DelimitedTable> readDelimited(QByteArrayView bytes, DelimitedKind kind)
{
    DecodedText decoded = decodeText(bytes);
    DelimitedTable table;
    table.kind = kind;
    table.encoding = decoded.encoding;
    table.windowsBytes = decoded.windowsBytes;
    table.text = holdsUnkeptCharacters(decoded.text) ? withKeptCharacters(decoded.text) : std::move(decoded.text);
    decoded.text = QString();
    if (kind == DelimitedKind::TabSeparated) {
        table.separator = u'\t';
    } else if (const auto named = separatorLine(table.text)) {
        table.separator = named->first;
        table.separatorNamed = true;
        table.text.remove(0, named->second);
    } else {
        table.separator = detectSeparator(table.text);
    }
    return readTable(std::move(table));
}

ImportResult<DelimitedTable> withSeparator(const DelimitedTable &table, QChar separator)
{
    DelimitedTable again;
    again.kind = table.kind;
    again.encoding = table.encoding;
    again.windowsBytes = table.windowsBytes;
    again.separatorNamed = table.separatorNamed && separator == table.separator;
    again.separator = separator;
    again.text = table.text;
    return readTable(std::move(again));
}

bool canBePageColumn(const QList<QStringList> &rows, bool firstRowHeadings)
{
    if (widthOf(rows) < 2)
        return false;
    if (firstRowHeadings && !rows.isEmpty() && isPageHeading(rows.constFirst().value(0)))
        return true;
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
    if (!rows.isEmpty()) {
        const QStringList &first = rows.constFirst();
        options.firstRowHeadings = isPageHeading(first.value(0))
                                   || (rows.size() > 1 && std::none_of(first.begin(), first.end(), isWholeNumber));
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
    ImportedDictionary dictionary; // the import dialog told how the text was decoded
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
        entry.append(pageColumn ? row.value(0) : QString());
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
    const bool guardFormulas = separator == u',';
    const auto appendRow = [&](const QStringList &cells) {
        for (qsizetype c = 0; c < headers.size(); ++c) {
            if (c > 0)
                text += separator;
            appendCell(text, cells.value(c), guardFormulas);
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
