// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

// The words of a dictionary, held compactly: the text of every cell in one UTF-16 buffer, and
// per cell only its place in that buffer, entry by entry (row-major). A cell becomes a QString
// only when someone asks for it. This costs about the file's size in memory instead of a heap
// string per cell.
//
// A changed cell gets its new text at the end of the buffer; the old text stays behind unused.
// Once the unused part outgrows the used part (and a small floor), the buffer is rewritten in
// entry order, so any number of edits keeps the memory within about twice the words held.
//
// Rows handed in as string lists are fitted to the column count: missing cells are empty,
// surplus cells are dropped. The buffer holds at most MaxCharacters characters; text beyond
// that is cut off (far beyond what the entry limit lets a dictionary hold).
class DictionaryCells
{
public:
    static constexpr qsizetype MaxCharacters = qsizetype(UINT32_MAX);

    DictionaryCells() = default;
    explicit DictionaryCells(int columns);
    DictionaryCells(const DictionaryCells &other);
    DictionaryCells &operator=(const DictionaryCells &other);
    DictionaryCells(DictionaryCells &&other) noexcept;
    DictionaryCells &operator=(DictionaryCells &&other) noexcept;
    ~DictionaryCells();

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    bool isValid(int row, int column) const
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < m_columns;
    }

    // Empty for a cell outside the table. The view is valid until the next change.
    QStringView view(int row, int column) const;
    QString cell(int row, int column) const;
    QStringList row(int row) const;
    QList<QStringList> rows() const;

    void setCell(int row, int column, QStringView text);
    // Row is clamped to 0..rowCount().
    void insertRow(int row, const QStringList &cells);
    void appendRows(const QList<QStringList> &rows, qsizetype count);
    // Drops every row and cell and gives the memory back.
    void clear(int columns);

    // The rows rearranged in one pass: new row i is old row source[i], or an empty row where
    // source[i] is -1 (to be filled with setRow). Old rows not named are dropped.
    void rearrangeRows(const std::vector<int> &source);
    void setRow(int row, const QStringList &cells);
    // A compact table of the given rows (valid rows, in that order): their text copied in one
    // buffer sized once. What an undo keeps of the entries it took out.
    DictionaryCells copyRows(const std::vector<int> &rows) const;
    // Every row handed over as it is held, with no text copied; this table is left empty with
    // its columns. The buffer is cut to the text in it first, so the rows cost what they hold.
    DictionaryCells takeAll();
    // Puts the rows of from back at the given rows of the result (ascending, as copyRows was
    // handed them), the rows held now filling the places between them in order. A row beyond
    // the end goes at the end. Into an empty table, all of from's rows are taken over whole.
    void insertRows(const std::vector<int> &rows, const DictionaryCells &from);
    void insertRows(const std::vector<int> &rows, DictionaryCells &&from);

    // Columns. A new column holds textOf(row) in every row (a QStringView or anything that
    // converts to one); a removed column's words are returned as a table of one column.
    void setColumnCount(int columns);
    template<typename TextOf>
    void insertColumn(int column, TextOf textOf);
    DictionaryCells removeColumn(int column);

    // The characters held by cells, and the size of the buffer they are in.
    qsizetype usedCharacters() const { return m_live; }
    qsizetype bufferCharacters() const { return m_size; }
    // Bytes taken by the buffer and the cell places together.
    qsizetype memoryBytes() const;

    // For readers that decode straight into the buffer: reserve room, write the characters of
    // the next cell at textEnd() (at most the room reserved), then commitCell makes them a cell.
    // Cells fill the rows in order; finishRows counts the full rows and drops a last row that
    // did not fill up (its text being the last written), and squeeze gives back the cell places
    // not used. The text room left over stays for the next edits: a reader reserves one character
    // per byte of the file, and the part it never writes is address space, not memory. Shrinking
    // it would hand the allocator a block of another size on every read, and then the next read
    // of a file starts on fresh pages instead of the ones the last dictionary gave back.
    void reserve(qsizetype cells, qsizetype characters);
    qsizetype roomLeft() const { return m_capacity - m_size; }
    char16_t *textEnd() { return m_text + m_size; }
    void commitCell(qsizetype length)
    {
        Q_ASSERT(length >= 0 && length <= roomLeft());
        m_cells.push_back(Place{length > 0 ? quint32(m_size) : 0, quint32(length)});
        m_size += length;
        m_live += length;
    }
    void finishRows();
    void squeeze();

private:
    struct Place {
        quint32 offset = 0;
        quint32 length = 0;
    };

    Place &place(int row, int column) { return m_cells[size_t(row) * size_t(m_columns) + size_t(column)]; }
    const Place &place(int row, int column) const
    {
        return m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    }
    // The text appended to the buffer; the place where it now stands.
    Place append(QStringView text);
    // At least characters of room (growing by half at a time), or exactly that many.
    void growTo(qsizetype characters, bool exactly = false);
    void fillRow(size_t first, const QStringList &cells);
    void compactIfWasteful();
    void compact(qsizetype spare);
    void release();

    int m_columns = 0;
    int m_rows = 0;
    std::vector<Place> m_cells; // m_rows * m_columns, except while a reader fills them
    char16_t *m_text = nullptr; // malloc'ed, so reading can leave it uninitialised and growing can realloc
    qsizetype m_size = 0;       // characters written to the buffer, used or not
    qsizetype m_capacity = 0;
    qsizetype m_live = 0;       // characters that cells stand on
};

template<typename TextOf>
void DictionaryCells::insertColumn(int column, TextOf textOf)
{
    column = qBound(0, column, m_columns);
    const int rows = rowCount();
    const size_t oldStride = size_t(m_columns);
    const size_t newStride = oldStride + 1;
    std::vector<Place> cells(size_t(rows) * newStride);
    for (int r = 0; r < rows; ++r) {
        const Place *from = m_cells.data() + size_t(r) * oldStride;
        Place *to = cells.data() + size_t(r) * newStride;
        std::copy(from, from + column, to);
        std::copy(from + column, from + oldStride, to + column + 1);
    }
    m_cells = std::move(cells);
    m_columns = int(newStride);
    for (int r = 0; r < rows; ++r)
        place(r, column) = append(QStringView(textOf(r)));
}
