// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DictionaryCells.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Below this much unused text the buffer is never rewritten: a few edits cost nothing.
constexpr qsizetype kCompactionFloor = 64 * 1024;

} // namespace

DictionaryCells::DictionaryCells(int columns)
    : m_columns(std::max(columns, 0))
{
}

DictionaryCells::DictionaryCells(const DictionaryCells &other)
    : m_columns(other.m_columns)
    , m_rows(other.m_rows)
    , m_cells(other.m_cells)
{
    // The copy gets only the used text, in entry order.
    growTo(other.m_live);
    for (Place &p : m_cells) {
        const Place from = p;
        if (from.length == 0) {
            p.offset = 0;
            continue;
        }
        std::memcpy(m_text + m_size, other.m_text + from.offset, size_t(from.length) * sizeof(char16_t));
        p.offset = quint32(m_size);
        m_size += from.length;
    }
    m_live = m_size;
}

DictionaryCells &DictionaryCells::operator=(const DictionaryCells &other)
{
    if (this != &other) {
        DictionaryCells copy(other);
        *this = std::move(copy);
    }
    return *this;
}

DictionaryCells::DictionaryCells(DictionaryCells &&other) noexcept
    : m_columns(other.m_columns)
    , m_rows(other.m_rows)
    , m_cells(std::move(other.m_cells))
    , m_text(other.m_text)
    , m_size(other.m_size)
    , m_capacity(other.m_capacity)
    , m_live(other.m_live)
{
    other.m_text = nullptr;
    other.m_cells.clear();
    other.m_rows = other.m_size = other.m_capacity = other.m_live = 0;
}

DictionaryCells &DictionaryCells::operator=(DictionaryCells &&other) noexcept
{
    if (this != &other) {
        release();
        m_columns = other.m_columns;
        m_rows = other.m_rows;
        m_cells = std::move(other.m_cells);
        m_text = other.m_text;
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        m_live = other.m_live;
        other.m_text = nullptr;
        other.m_cells.clear();
        other.m_rows = other.m_size = other.m_capacity = other.m_live = 0;
    }
    return *this;
}

DictionaryCells::~DictionaryCells()
{
    std::free(m_text);
}

void DictionaryCells::release()
{
    std::free(m_text);
    m_text = nullptr;
    m_size = m_capacity = m_live = 0;
    std::vector<Place>().swap(m_cells);
    m_rows = 0;
}

QStringView DictionaryCells::view(int row, int column) const
{
    if (!isValid(row, column))
        return {};
    const Place &p = place(row, column);
    return QStringView(m_text + p.offset, qsizetype(p.length));
}

QString DictionaryCells::cell(int row, int column) const
{
    const QStringView text = view(row, column);
    return text.isEmpty() ? QString() : text.toString();
}

QStringList DictionaryCells::row(int row) const
{
    QStringList cells;
    if (row < 0 || row >= m_rows)
        return cells;
    cells.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        cells.append(cell(row, c));
    return cells;
}

QList<QStringList> DictionaryCells::rows() const
{
    QList<QStringList> list;
    list.reserve(m_rows);
    for (int r = 0; r < m_rows; ++r)
        list.append(row(r));
    return list;
}

void DictionaryCells::growTo(qsizetype characters, bool exactly)
{
    if (characters <= m_capacity && !exactly)
        return;
    qsizetype capacity = exactly ? characters : std::max<qsizetype>(characters, m_capacity + m_capacity / 2);
    capacity = std::min(std::max<qsizetype>(capacity, exactly ? 1 : 256), MaxCharacters);
    auto *text = static_cast<char16_t *>(std::realloc(m_text, size_t(capacity) * sizeof(char16_t)));
    if (!text)
        throw std::bad_alloc();
    m_text = text;
    m_capacity = capacity;
}

DictionaryCells::Place DictionaryCells::append(QStringView text)
{
    qsizetype length = text.size();
    if (length == 0)
        return {};
    length = std::min(length, MaxCharacters - m_size);
    if (length <= 0) {
        compact(m_live / 4);
        length = std::min(text.size(), MaxCharacters - m_size);
    }
    growTo(m_size + length);
    std::memcpy(m_text + m_size, text.utf16(), size_t(length) * sizeof(char16_t));
    const Place p{quint32(m_size), quint32(length)};
    m_size += length;
    m_live += length;
    return p;
}

void DictionaryCells::fillRow(size_t first, const QStringList &cells)
{
    const qsizetype given = std::min<qsizetype>(cells.size(), m_columns);
    for (qsizetype c = 0; c < given; ++c)
        m_cells[first + size_t(c)] = append(cells.at(c));
}

void DictionaryCells::setCell(int row, int column, QStringView text)
{
    if (!isValid(row, column))
        return;
    Place &p = place(row, column);
    m_live -= p.length;
    if (text.size() <= qsizetype(p.length)) {
        // Shorter or equal text fits where the old one stood.
        if (!text.isEmpty())
            std::memmove(m_text + p.offset, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        p.length = quint32(text.size());
        m_live += p.length;
    } else {
        p = {};
        const Place added = append(text);
        place(row, column) = added;
    }
    compactIfWasteful();
}

void DictionaryCells::insertRow(int row, const QStringList &cells)
{
    row = std::clamp(row, 0, m_rows);
    const size_t first = size_t(row) * size_t(m_columns);
    m_cells.insert(m_cells.begin() + qsizetype(first), size_t(m_columns), Place{});
    ++m_rows;
    fillRow(first, cells);
}

void DictionaryCells::appendRows(const QList<QStringList> &rows, qsizetype count)
{
    count = std::clamp<qsizetype>(count, 0, rows.size());
    qsizetype characters = 0;
    for (qsizetype r = 0; r < count; ++r) {
        const QStringList &cells = rows.at(r);
        for (qsizetype c = 0; c < std::min<qsizetype>(cells.size(), m_columns); ++c)
            characters += cells.at(c).size();
    }
    growTo(std::min(m_size + characters, MaxCharacters));
    m_cells.resize(m_cells.size() + size_t(count) * size_t(m_columns));
    for (qsizetype r = 0; r < count; ++r)
        fillRow(size_t(m_rows + r) * size_t(m_columns), rows.at(r));
    m_rows += int(count);
}

void DictionaryCells::clear(int columns)
{
    release();
    m_columns = std::max(columns, 0);
}

void DictionaryCells::rearrangeRows(const std::vector<int> &source)
{
    const size_t stride = size_t(m_columns);
    std::vector<Place> cells(source.size() * stride);
    std::vector<bool> kept(size_t(m_rows), false);
    for (size_t r = 0; r < source.size(); ++r) {
        const int from = source[r];
        if (from < 0 || from >= m_rows)
            continue;
        kept[size_t(from)] = true;
        std::copy_n(m_cells.data() + size_t(from) * stride, stride, cells.data() + r * stride);
    }
    for (int r = 0; r < m_rows; ++r) {
        if (kept[size_t(r)])
            continue;
        for (size_t c = 0; c < stride; ++c)
            m_live -= m_cells[size_t(r) * stride + c].length;
    }
    m_cells = std::move(cells);
    m_rows = int(source.size());
    compactIfWasteful();
}

void DictionaryCells::setRow(int row, const QStringList &cells)
{
    if (row < 0 || row >= m_rows)
        return;
    for (int c = 0; c < m_columns; ++c) {
        Place &p = place(row, c);
        m_live -= p.length;
        p = {};
    }
    fillRow(size_t(row) * size_t(m_columns), cells);
}

DictionaryCells DictionaryCells::copyRows(const std::vector<int> &rows) const
{
    DictionaryCells copy(m_columns);
    const size_t stride = size_t(m_columns);
    qsizetype characters = 0;
    size_t count = 0;
    for (const int r : rows) {
        if (r < 0 || r >= m_rows)
            continue;
        ++count;
        const Place *from = m_cells.data() + size_t(r) * stride;
        for (size_t c = 0; c < stride; ++c)
            characters += from[c].length;
    }
    copy.growTo(characters);
    copy.m_cells.resize(count * stride);
    // Cells that follow each other in the buffer (as a file read them, and as most rows stay)
    // are copied as one run.
    qsizetype runStart = 0;
    qsizetype runLength = 0;
    const auto flush = [&] {
        if (runLength > 0)
            std::memcpy(copy.m_text + copy.m_size - runLength, m_text + runStart, size_t(runLength) * sizeof(char16_t));
        runLength = 0;
    };
    Place *to = copy.m_cells.data();
    for (const int r : rows) {
        if (r < 0 || r >= m_rows)
            continue;
        const Place *from = m_cells.data() + size_t(r) * stride;
        for (size_t c = 0; c < stride; ++c, ++to) {
            const Place p = from[c];
            if (p.length == 0)
                continue;
            if (runLength == 0 || qsizetype(p.offset) != runStart + runLength) {
                flush();
                runStart = p.offset;
            }
            *to = Place{quint32(copy.m_size), p.length};
            copy.m_size += p.length;
            runLength += p.length;
        }
    }
    flush();
    copy.m_live = copy.m_size;
    copy.m_rows = int(count);
    return copy;
}

DictionaryCells DictionaryCells::takeAll()
{
    if (m_size > m_live)
        compact(0);
    else if (m_capacity > m_size && m_size > 0)
        growTo(m_size, true);
    DictionaryCells all(std::move(*this));
    return all;
}

void DictionaryCells::insertRows(const std::vector<int> &rows, DictionaryCells &&from)
{
    const size_t count = std::min(rows.size(), size_t(from.m_rows));
    if (m_rows == 0 && from.m_columns == m_columns && count == size_t(from.m_rows) && count > 0 && rows.front() == 0
        && rows[count - 1] == int(count) - 1) {
        *this = std::move(from);
        return;
    }
    insertRows(rows, std::as_const(from));
}

void DictionaryCells::insertRows(const std::vector<int> &rows, const DictionaryCells &from)
{
    const size_t count = std::min(rows.size(), size_t(from.m_rows));
    if (count == 0)
        return;
    const size_t stride = size_t(m_columns);
    const size_t given = std::min(stride, size_t(from.m_columns));
    const size_t total = size_t(m_rows) + count;
    growTo(std::min(m_size + from.m_live, MaxCharacters));
    std::vector<Place> cells(total * stride);
    size_t next = 0;
    int kept = 0;
    for (size_t r = 0; r < total; ++r) {
        Place *to = cells.data() + r * stride;
        if (next < count && (size_t(std::max(rows[next], 0)) <= r || kept == m_rows)) {
            for (size_t c = 0; c < given; ++c)
                to[c] = append(from.view(int(next), int(c)));
            ++next;
        } else {
            std::copy_n(m_cells.data() + size_t(kept) * stride, stride, to);
            ++kept;
        }
    }
    m_cells = std::move(cells);
    m_rows = int(total);
}

void DictionaryCells::setColumnCount(int columns)
{
    columns = std::max(columns, 0);
    if (columns == m_columns)
        return;
    const size_t oldStride = size_t(m_columns);
    const size_t newStride = size_t(columns);
    const size_t keep = std::min(oldStride, newStride);
    std::vector<Place> cells(size_t(m_rows) * newStride);
    for (size_t r = 0; r < size_t(m_rows); ++r) {
        const Place *from = m_cells.data() + r * oldStride;
        std::copy_n(from, keep, cells.data() + r * newStride);
        for (size_t c = keep; c < oldStride; ++c)
            m_live -= from[c].length;
    }
    m_cells = std::move(cells);
    m_columns = columns;
    compactIfWasteful();
}

DictionaryCells DictionaryCells::removeColumn(int column)
{
    DictionaryCells words(1);
    if (column < 0 || column >= m_columns)
        return words;
    qsizetype characters = 0;
    for (int r = 0; r < m_rows; ++r)
        characters += place(r, column).length;
    words.growTo(characters);
    words.m_cells.reserve(size_t(m_rows));
    for (int r = 0; r < m_rows; ++r)
        words.m_cells.push_back(words.append(view(r, column)));
    words.m_rows = m_rows;
    const size_t oldStride = size_t(m_columns);
    const size_t newStride = oldStride - 1;
    std::vector<Place> cells(size_t(m_rows) * newStride);
    for (size_t r = 0; r < size_t(m_rows); ++r) {
        const Place *from = m_cells.data() + r * oldStride;
        Place *to = cells.data() + r * newStride;
        std::copy_n(from, size_t(column), to);
        std::copy(from + column + 1, from + oldStride, to + column);
        m_live -= from[column].length;
    }
    m_cells = std::move(cells);
    m_columns = int(newStride);
    compactIfWasteful();
    return words;
}

qsizetype DictionaryCells::memoryBytes() const
{
    return m_capacity * qsizetype(sizeof(char16_t)) + qsizetype(m_cells.capacity() * sizeof(Place));
}

void DictionaryCells::reserve(qsizetype cells, qsizetype characters)
{
    m_cells.reserve(m_cells.size() + size_t(std::max<qsizetype>(cells, 0)));
    growTo(std::min(m_size + std::max<qsizetype>(characters, 0), MaxCharacters));
}

void DictionaryCells::finishRows()
{
    const size_t stride = size_t(m_columns);
    const size_t full = stride > 0 ? m_cells.size() / stride * stride : 0;
    qsizetype dropped = 0;
    for (size_t i = full; i < m_cells.size(); ++i)
        dropped += m_cells[i].length;
    m_live -= dropped;
    m_size -= dropped; // the dropped cells were the last ones written
    m_cells.resize(full);
    m_rows = stride > 0 ? int(full / stride) : 0;
}

void DictionaryCells::squeeze()
{
    m_cells.shrink_to_fit();
    if (m_size == 0 && m_text) {
        std::free(m_text);
        m_text = nullptr;
        m_capacity = 0;
    }
}

void DictionaryCells::compactIfWasteful()
{
    const qsizetype unused = m_size - m_live;
    if (unused > kCompactionFloor && unused > m_live)
        compact(m_live / 4);
}

void DictionaryCells::compact(qsizetype spare)
{
    // A fresh buffer with room for spare more characters of edits; the old one goes back as a
    // whole.
    const qsizetype capacity = std::min(std::max<qsizetype>(m_live + spare, spare > 0 ? 256 : 1), MaxCharacters);
    auto *text = static_cast<char16_t *>(std::malloc(size_t(capacity) * sizeof(char16_t)));
    if (!text)
        throw std::bad_alloc();
    qsizetype size = 0;
    for (Place &p : m_cells) {
        if (p.length == 0) {
            p.offset = 0;
            continue;
        }
        std::memcpy(text + size, m_text + p.offset, size_t(p.length) * sizeof(char16_t));
        p.offset = quint32(size);
        size += p.length;
    }
    std::free(m_text);
    m_text = text;
    m_size = size;
    m_capacity = capacity;
    m_live = size;
}
