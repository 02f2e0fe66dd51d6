// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/VcbFormat.h"

#include "platform/WholeFile.h"
#include "platform/Windows1252.h"

#include <QFile>

#include <algorithm>
#include <new>
#include <optional>
#include <cstring>

namespace {

constexpr char kHeaderLine[] = "[Wordfolio File]";
constexpr char kLanguagesLine[] = "[Languages]";
constexpr char kDataLine[] = "[Data]";
constexpr char kEofText[] = "[EOF]";
constexpr char kLineEnd[] = "\r\n";
constexpr qsizetype kSeparatorSize = VcbSeparator.size();
// The part of the separator that every early cut in a cell has to contain.
constexpr QLatin1String kSeparatorHead{"<-WF->"};
constexpr QLatin1String kSeparatorHeadMended{"<-WF>"};

// Walks the lines before the data. A line ends at LF; a CR right before the LF is not part of it.
class LineReader
{
public:
    explicit LineReader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool next(QByteArrayView &line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        const char *start = m_bytes.data() + m_pos;
        const qsizetype left = m_bytes.size() - m_pos;
        const auto *lf = static_cast<const char *>(std::memchr(start, '\n', size_t(left)));
        qsizetype length = lf ? lf - start : left;
        m_pos += lf ? length + 1 : length;
        if (lf && length > 0 && start[length - 1] == '\r')
            --length;
        line = QByteArrayView(start, length);
        return true;
    }

    // What follows the last line read.
    QByteArrayView rest() const { return m_bytes.sliced(m_pos); }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A decimal number with blanks around it: an optional sign, digits, an optional fraction.
bool parseVersion(QByteArrayView line, double &version)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    const QByteArrayView text = line.sliced(begin, end - begin);
    qsizetype i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    if (digits == 0)
        return false;
    bool ok = false;
    version = text.toByteArray().toDouble(&ok);
    return ok;
}

// The next separator at or after from, or end.
const char *findSeparator(const char *from, const char *end)
{
    const char *sep = VcbSeparator.data();
    while (end - from >= kSeparatorSize) {
        const auto *hit = static_cast<const char *>(std::memchr(from, sep[0], size_t(end - from - kSeparatorSize + 1)));
        if (!hit)
            break;
        if (std::memcmp(hit, sep, size_t(kSeparatorSize)) == 0)
            return hit;
        from = hit + 1;
    }
    return end;
}

// True when at least count more separators follow from.
bool hasSeparators(const char *from, const char *end, qsizetype count)
{
    while (count > 0) {
        const char *hit = findSeparator(from, end);
        if (hit == end)
            return false;
        from = hit + kSeparatorSize;
        --count;
    }
    return true;
}

void readData(QByteArrayView data, int capacity, VcbReadResult &result)
{
    const qsizetype columns = result.headers.size();
    const char *pos = data.data();
    const char *const end = data.data() + data.size();
    QStringList entry;
    entry.reserve(columns);
    while (true) {
        if (result.entries.size() == capacity) {
            if (hasSeparators(pos, end, columns - entry.size()))
                result.status = VcbStatus::EntryLimit;
            return;
        }
        const char *hit = findSeparator(pos, end);
        if (hit == end)
            return;
        entry.append(Windows1252::decode(QByteArrayView(pos, hit - pos)));
        pos = hit + kSeparatorSize;
        if (entry.size() == columns) {
            result.entries.append(std::move(entry));
            entry = QStringList();
            entry.reserve(columns);
        }
    }
}

// The same cut as readData, decoded straight into one buffer: no string per cell on the way.
void readDataIntoCells(QByteArrayView data, int capacity, VcbReadResult &result)
{
    const int columns = int(result.headers.size());
    const qsizetype cellLimit = qsizetype(capacity) * columns;
    DictionaryCells cells(columns);
    // Every cell is followed by a separator, and no byte decodes to more than one character.
    cells.reserve(std::min(cellLimit, data.size() / kSeparatorSize), data.size());
    const char16_t *const table = Windows1252::decodeTable();
    const char *pos = data.data();
    const char *const end = data.data() + data.size();
    for (qsizetype count = 0;; ++count) {
        if (count == cellLimit) {
            if (hasSeparators(pos, end, columns))
                result.status = VcbStatus::EntryLimit;
            break;
        }
        const char *hit = findSeparator(pos, end);
        if (hit == end)
            break;
        char16_t *out = cells.textEnd();
        for (const char *in = pos; in < hit; ++in)
            *out++ = table[static_cast<unsigned char>(*in)];
        cells.commitCell(hit - pos);
        pos = hit + kSeparatorSize;
    }
    cells.finishRows();
    cells.squeeze();
    result.cells = std::move(cells);
}

// A line of the header must stay one line, or every line after it would shift.
QString mendedLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A cell is cut at the first separator after its start, so it must not hold one, nor end in a
// way that joins the separator written after it into an earlier one ("...<-WF->Next").
bool cutsEarly(const QString &cell)
{
    if (!cell.contains(kSeparatorHead))
        return false;
    const QString written = cell + VcbSeparator;
    return written.indexOf(VcbSeparator) != cell.size();
}

void appendLine(QByteArray &out, QStringView text)
{
    Windows1252::encodeAppend(text, out);
    out.append(kLineEnd);
}

// Appends the cell by table, then mends it when it holds the head of a separator and would be
// cut early on reading. Returns the end of what was written; out needs cell.size() bytes.
char *appendCell(QStringView cell, char *out)
{
    const qsizetype n = Windows1252::encodeTo(cell, out);
    // Encoding keeps the ASCII of a separator's head as it is and writes nothing else as '<'.
    if (n >= kSeparatorHead.size() && std::memchr(out, '<', size_t(n))
        && QByteArrayView(out, n).contains(QByteArrayView(kSeparatorHead.data(), kSeparatorHead.size()))) {
        const QString text = cell.toString();
        if (cutsEarly(text)) {
            QString mended = text;
            mended.replace(kSeparatorHead, kSeparatorHeadMended);
            return out + Windows1252::encodeTo(mended, out); // never longer than the cell
        }
    }
    return out + n;
}

// The whole file in one buffer, sized once. cellAt(row, column) gives each cell's text and
// characters the number of UTF-16 units of all cells together.
template<typename CellAt>
QByteArray serialize(const QString &lastSavedBy, const QStringList &headers, qsizetype rows, qsizetype characters,
                     CellAt cellAt)
{
    const qsizetype columns = headers.size();
    qsizetype headSize = 64 + lastSavedBy.size();
    for (const QString &header : headers)
        headSize += header.size() + 3;

    QByteArray out;
    out.reserve(headSize);
    out.append(kHeaderLine).append(kLineEnd);
    out.append(' ').append(QByteArray::number(VcbFormatVersion)).append(' ').append(kLineEnd);
    appendLine(out, mendedLine(lastSavedBy));
    out.append(kLanguagesLine).append(kLineEnd);
    for (qsizetype c = 0; c < columns; ++c) {
        QString header = mendedLine(headers.at(c));
        if (header == QLatin1String(kDataLine))
            header.append(QLatin1Char(' '));
        appendLine(out, header);
    }
    out.append(kDataLine).append(kLineEnd);

    const qsizetype head = out.size();
    const qsizetype eofSize = qsizetype(sizeof kEofText - 1 + sizeof kLineEnd - 1);
    out.resize(head + characters + rows * columns * kSeparatorSize + eofSize);
    char *dst = out.data() + head;
    for (qsizetype r = 0; r < rows; ++r) {
        for (qsizetype c = 0; c < columns; ++c) {
            dst = appendCell(cellAt(r, c), dst);
            std::memcpy(dst, VcbSeparator.data(), size_t(kSeparatorSize));
            dst += kSeparatorSize;
        }
    }
    std::memcpy(dst, kEofText, sizeof kEofText - 1);
    dst += sizeof kEofText - 1;
    std::memcpy(dst, kLineEnd, sizeof kLineEnd - 1);
    dst += sizeof kLineEnd - 1;
    out.resize(dst - out.constData());
    return out;
}

QByteArray serialize(const QString &lastSavedBy, const QStringList &headers, const QList<QStringList> &entries)
{
    qsizetype characters = 0;
    for (const QStringList &entry : entries) {
        for (qsizetype c = 0; c < std::min(headers.size(), entry.size()); ++c)
            characters += entry.at(c).size();
    }
    return serialize(lastSavedBy, headers, entries.size(), characters, [&entries](qsizetype r, qsizetype c) {
        const QStringList &entry = entries.at(r);
        return c < entry.size() ? QStringView(entry.at(c)) : QStringView();
    });
}

QByteArray serialize(const QString &lastSavedBy, const DictionaryModel &model)
{
    const DictionaryCells &cells = model.cells();
    return serialize(lastSavedBy, model.headers(), cells.rowCount(), cells.usedCharacters(),
                     [&cells](qsizetype r, qsizetype c) { return cells.view(int(r), int(c)); });
}

VcbWriteResult writeBytes(const QString &path, const QByteArray &bytes)
{
    const WholeFileWrite written = writeWholeFile(path, bytes);
    return {written.ok, written.errorString};
}

// Reads the lines before the data into result; the data when they allow reading on.
std::optional<QByteArrayView> parseHead(QByteArrayView bytes, VcbReadResult &result)
{
    LineReader lines(bytes);
    QByteArrayView line;

    if (!lines.next(line) || line != QByteArrayView(kHeaderLine)) {
        result.status = VcbStatus::NotValid;
        return std::nullopt;
    }
    if (!lines.next(line) || !parseVersion(line, result.version)) {
        result.status = VcbStatus::BadVersion;
        return std::nullopt;
    }
    result.newerVersion = result.version > VcbFormatVersion;

    result.status = VcbStatus::MissingData;
    if (!lines.next(line))
        return std::nullopt;
    result.lastSavedBy = Windows1252::decode(line);
    if (!lines.next(line)) // "[Languages]", not looked at
        return std::nullopt;

    while (true) {
        if (!lines.next(line))
            return std::nullopt;
        if (line == QByteArrayView(kDataLine))
            break;
        result.headers.append(Windows1252::decode(line));
        if (result.headers.size() > DictionaryModel::MaxColumns) {
            result.status = VcbStatus::BadColumnCount;
            return std::nullopt;
        }
    }
    if (result.headers.size() < DictionaryModel::MinColumns) {
        result.status = VcbStatus::BadColumnCount;
        return std::nullopt;
    }

    result.status = VcbStatus::Ok;
    return lines.rest();
}

int clampedCapacity(int capacity)
{
    return std::clamp(capacity, 0, int(DictionaryModel::MaxEntryCount));
}

} // namespace

VcbReadResult parseVcb(QByteArrayView bytes, int capacity)
{
    VcbReadResult result;
    if (const std::optional<QByteArrayView> data = parseHead(bytes, result))
        readData(*data, clampedCapacity(capacity), result);
    return result;
}

VcbReadResult parseVcbIntoCells(QByteArrayView bytes, int capacity)
{
    VcbReadResult result;
    if (const std::optional<QByteArrayView> data = parseHead(bytes, result))
        readDataIntoCells(*data, clampedCapacity(capacity), result);
    return result;
}

namespace {

template<typename Parse>
VcbReadResult readFile(const QString &path, Parse parse)
{
    auto cannotRead = [](const QString &reason) {
        VcbReadResult result;
        result.status = VcbStatus::CannotOpen;
        result.errorString = reason;
        return result;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotRead(file.errorString());

    // The first line decides before anything else is read, so a large file of something else
    // costs nothing.
    const QByteArray head = file.peek(qint64(sizeof kHeaderLine) + 1);
    const QByteArrayView headerLine(kHeaderLine);
    const QByteArrayView afterHeader = QByteArrayView(head).sliced(std::min(head.size(), headerLine.size()));
    if (!head.startsWith(headerLine)
        || !(afterHeader.isEmpty() || afterHeader.startsWith('\n') || afterHeader.startsWith("\r\n"))) {
        if (file.error() != QFileDevice::NoError)
            return cannotRead(file.errorString());
        VcbReadResult result;
        result.status = VcbStatus::NotValid;
        return result;
    }
    if (!file.isSequential() && file.size() > VcbMaxFileSize)
        return cannotRead(QStringLiteral("The file is larger than any dictionary can be."));

    try {
        QByteArray bytes;
        // One byte past the size, so that the read meeting the end of the file needs no room of
        // its own: a file that stays as it is comes in without the buffer ever moving.
        if (!file.isSequential())
            bytes.reserve(file.size() + 1);
        // Read up to the bound: a pipe or a file that keeps growing has no size to check, and the
        // size checked above is only a first answer, so what does not fit comes in pieces.
        constexpr qint64 piece = 1 << 20;
        while (true) {
            const qsizetype before = bytes.size();
            const qint64 room = bytes.capacity() - before;
            const qint64 wanted = std::min<qint64>(room > 0 ? room : piece, VcbMaxFileSize + 1 - before);
            bytes.resize(before + qsizetype(wanted));
            const qint64 got = file.read(bytes.data() + before, wanted);
            if (got < 0)
                return cannotRead(file.errorString());
            bytes.resize(before + qsizetype(got));
            if (bytes.size() > VcbMaxFileSize)
                return cannotRead(QStringLiteral("The file is larger than any dictionary can be."));
            if (got == 0)
                break;
        }
        return parse(QByteArrayView(bytes));
    } catch (const std::bad_alloc &) {
        return cannotRead(QStringLiteral("There is not enough memory to read the file."));
    }
}

} // namespace

VcbReadResult readVcbFile(const QString &path, int capacity)
{
    return readFile(path, [capacity](QByteArrayView bytes) { return parseVcb(bytes, capacity); });
}

VcbReadResult readVcbFileIntoCells(const QString &path, int capacity)
{
    return readFile(path, [capacity](QByteArrayView bytes) { return parseVcbIntoCells(bytes, capacity); });
}

QByteArray serializeVcb(const QString &lastSavedBy, const QStringList &headers, const QList<QStringList> &entries)
{
    return serialize(lastSavedBy, headers, entries);
}

QByteArray serializeVcb(const QString &lastSavedBy, const DictionaryModel &model)
{
    return serialize(lastSavedBy, model);
}

VcbWriteResult writeVcbFile(const QString &path, const QString &lastSavedBy, const QStringList &headers,
                            const QList<QStringList> &entries)
{
    return writeBytes(path, serialize(lastSavedBy, headers, entries));
}

VcbWriteResult writeVcbFile(const QString &path, const QString &lastSavedBy, const DictionaryModel &model)
{
    return writeBytes(path, serializeVcb(lastSavedBy, model));
}
