// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryCells.h"
#include "document/DictionaryTypes.h"
#include "document/DocumentLimits.h"

#include <QAbstractTableModel>
#include <QLatin1String>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCollator;

// The content of one dictionary: its columns and its entries in list order, one text cell per
// column. The dictionary window's word list shows it directly. The words are held compactly
// (DictionaryCells); a cell's QString is made when it is asked for.
//
// Indexing is 0-based throughout: row r is the entry at list position r + 1; column 0 is the
// page column (tag "Page") and column i, 1 to 10, is language i. So a dictionary with n
// languages has n + 1 columns.
//
// Every operation changes the model in one step (one reset, one row or column insertion or
// removal, or one layout change), so a view over 10 000 entries sees one signal, not one per
// entry. Cells may hold any text, empty included. Entries handed in are fitted to the column
// count: missing cells become empty, surplus cells are dropped.
class DictionaryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int MaxColumns = 11;  // the page column and ten languages
    static constexpr int MinColumns = 3;   // the page column and two languages
    static constexpr int MaxEntryCount = DocumentLimits::MaxEntries + 1; // adding stops above MaxEntries
    static constexpr QLatin1String PageTag{"Page"};
    static constexpr int TagRole = Qt::UserRole; // headerData role giving a column's tag

    explicit DictionaryModel(QObject *parent = nullptr);
    ~DictionaryModel() override;

    // The page column with the given header, then one language column per name.
    static QList<DictionaryColumn> makeColumns(const QString &pageHeader, const QStringList &languages);
    // The languages of a file that ended before its data, completed to the two every dictionary
    // has: a missing language is named as in a new dictionary, languageHeader and its number.
    static QStringList completedLanguages(QStringList languages, const QString &languageHeader);

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Sorts with a collator of the current locale; see the collator overload below.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Columns. Beyond MaxColumns nothing is added.
    void setColumns(const QList<DictionaryColumn> &columns);
    bool addColumn(const QString &header, const QString &tag = QString());
    const QList<DictionaryColumn> &columns() const { return m_columns; }
    QStringList headers() const;
    QString header(int column) const;
    void setHeader(int column, const QString &text);
    QString tag(int column) const;
    bool isPageColumn(int column) const;
    int languageCount() const;

    // Entries.
    int entryCount() const { return m_cells.rowCount(); }
    // Every entry as a list of strings, made on the call: code that reads many cells in a loop
    // is better served by cell() or cells().
    QList<QStringList> entries() const { return m_cells.rows(); }
    // The words as held, for readers that need no strings (saving, finding).
    const DictionaryCells &cells() const { return m_cells; }
    // How many entries may still be added before the limit stops adding.
    int remainingCapacity() const;
    // True when adding is refused: more than MaxEntries entries are held.
    bool isFull() const;
    QString cell(int row, int column) const;
    QStringList entry(int row) const;
    // Emits dataChanged for that one cell when its text changes.
    void setCell(int row, int column, const QString &text);

    // Each returns false (and changes nothing) when the dictionary is full.
    bool appendEntry(const QStringList &cells);
    bool insertEntry(int row, const QStringList &cells); // row is clamped to 0..entryCount()
    // Appends in order until the limit stops adding; returns how many were added.
    int appendEntries(const QList<QStringList> &entries);
    // Replaces columns and entries in one reset (opening a file). Columns beyond MaxColumns and
    // entries beyond MaxEntryCount are dropped.
    void replaceAll(const QList<DictionaryColumn> &columns, QList<QStringList> entries);
    // The same for words already in compact form (a file read straight into them).
    void replaceAll(const QList<DictionaryColumn> &columns, DictionaryCells cells);

    // Removes the given rows (any set, in any order; invalid rows and repeats are ignored) and
    // returns them, from the top down, with a compact copy of their cells.
    RemovedEntries removeEntries(QList<int> rows);
    // The exact inverse of removeEntries: every entry goes back to its former row. It is not
    // held back by the entry limit; callers that must keep to it check remainingCapacity().
    // The second form takes the cells over where it can (all of them into an empty list) and
    // leaves removed with its rows.
    void restoreEntries(const RemovedEntries &removed);
    void restoreEntries(RemovedEntries &&removed);

    // A new language column at column (1..columnCount(), so never before the page column); every
    // entry gets fillText there and the words right of it move one column right. Refused (false)
    // when MaxColumns columns exist or the column is out of range.
    bool insertLanguage(int column, const QString &header, const QString &fillText);
    // Takes out a language column; refused (nullopt) for the page column, an invalid column, or
    // when only MinColumns columns are left.
    std::optional<RemovedLanguage> removeLanguage(int column);
    // The exact inverse of removeLanguage; words missing at the end are empty.
    bool restoreLanguage(const RemovedLanguage &language);

    // Reorders the entries by the cells of column, compared as text by collator (so page 10
    // comes before page 9). Stable: entries with equal cells keep their order. The new order is
    // the dictionary's order. Returns where each new row came from (see reorderEntries), or
    // nothing when the order stayed as it was.
    std::vector<int> sort(int column, Qt::SortOrder order, const QCollator &collator);
    // Puts the entries in another order in one layout change: new row i is old row source[i].
    // Refused (false) unless source names every row once.
    bool reorderEntries(const std::vector<int> &source);

private:
    void restore(const RemovedEntries &removed, const std::function<void()> &insert);
    bool isValidRow(int row) const { return row >= 0 && row < entryCount(); }
    bool isValidColumn(int column) const { return column >= 0 && column < m_columns.size(); }

    QList<DictionaryColumn> m_columns;
    DictionaryCells m_cells; // always m_columns.size() columns
};
