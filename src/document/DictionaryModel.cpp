// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DictionaryModel.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A dictionary larger than this hands its pages back to the system when it goes.
constexpr qsizetype kTrimAfterBytes = 1024 * 1024;

} // namespace

DictionaryModel::DictionaryModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

DictionaryModel::~DictionaryModel()
{
    const bool large = m_cells.memoryBytes() > kTrimAfterBytes;
    m_cells.clear(0);
#ifdef __GLIBC__
    // The freed blocks would otherwise stay with the process, as free heap, after the window closed.
    if (large)
        malloc_trim(0);
#endif
}

QList<DictionaryColumn> DictionaryModel::makeColumns(const QString &pageHeader, const QStringList &languages)
{
    QList<DictionaryColumn> columns;
    columns.reserve(languages.size() + 1);
    columns.append({pageHeader, PageTag});
    for (const QString &name : languages)
        columns.append({name, QString()});
    return columns;
}

QStringList DictionaryModel::completedLanguages(QStringList languages, const QString &languageHeader)
{
    while (languages.size() < MinColumns - 1)
        languages.append(languageHeader + QString::number(languages.size() + 1));
    return languages;
}

int DictionaryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entryCount();
}

int DictionaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DictionaryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant DictionaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (!isValidColumn(section))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_columns.at(section).header;
    if (role == TagRole)
        return m_columns.at(section).tag;
    return QVariant();
}

Qt::ItemFlags DictionaryModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void DictionaryModel::sort(int column, Qt::SortOrder order)
{
    sort(column, order, QCollator());
}

void DictionaryModel::setColumns(const QList<DictionaryColumn> &columns)
{
    beginResetModel();
    m_columns = columns.mid(0, MaxColumns);
    m_cells.setColumnCount(int(m_columns.size()));
    endResetModel();
}

bool DictionaryModel::addColumn(const QString &header, const QString &tag)
{
    if (m_columns.size() >= MaxColumns)
        return false;
    const int column = int(m_columns.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.append({header, tag});
    m_cells.setColumnCount(int(m_columns.size()));
    endInsertColumns();
    return true;
}

QStringList DictionaryModel::headers() const
{
    QStringList list;
    list.reserve(m_columns.size());
    for (const DictionaryColumn &column : m_columns)
        list.append(column.header);
    return list;
}

QString DictionaryModel::header(int column) const
{
    return isValidColumn(column) ? m_columns.at(column).header : QString();
}

void DictionaryModel::setHeader(int column, const QString &text)
{
    if (!isValidColumn(column) || m_columns.at(column).header == text)
        return;
    m_columns[column].header = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QString DictionaryModel::tag(int column) const
{
    return isValidColumn(column) ? m_columns.at(column).tag : QString();
}

bool DictionaryModel::isPageColumn(int column) const
{
    return isValidColumn(column) && m_columns.at(column).tag == PageTag;
}

int DictionaryModel::languageCount() const
{
    return std::max(0, int(m_columns.size()) - 1);
}

int DictionaryModel::remainingCapacity() const
{
    return std::max(0, MaxEntryCount - entryCount());
}

bool DictionaryModel::isFull() const
{
    return entryCount() > DocumentLimits::MaxEntries;
}

QString DictionaryModel::cell(int row, int column) const
{
    return m_cells.cell(row, column);
}

QStringList DictionaryModel::entry(int row) const
{
    return m_cells.row(row);
}

void DictionaryModel::setCell(int row, int column, const QString &text)
{
    if (!isValidRow(row) || !isValidColumn(column) || m_cells.view(row, column) == text)
        return;
    m_cells.setCell(row, column, text);
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

bool DictionaryModel::appendEntry(const QStringList &cells)
{
    return insertEntry(entryCount(), cells);
}

bool DictionaryModel::insertEntry(int row, const QStringList &cells)
{
    if (isFull())
        return false;
    row = std::clamp(row, 0, entryCount());
    beginInsertRows(QModelIndex(), row, row);
    m_cells.insertRow(row, cells);
    endInsertRows();
    return true;
}

int DictionaryModel::appendEntries(const QList<QStringList> &entries)
{
    const int count = int(std::min<qsizetype>(entries.size(), remainingCapacity()));
    if (count <= 0)
        return 0;
    const int first = entryCount();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_cells.appendRows(entries, count);
    endInsertRows();
    return count;
}

void DictionaryModel::replaceAll(const QList<DictionaryColumn> &columns, QList<QStringList> entries)
{
    beginResetModel();
    m_columns = columns.mid(0, MaxColumns);
    m_cells.clear(int(m_columns.size()));
    m_cells.appendRows(entries, std::min<qsizetype>(entries.size(), MaxEntryCount));
    entries = {};
    endResetModel();
}

void DictionaryModel::replaceAll(const QList<DictionaryColumn> &columns, DictionaryCells cells)
{
    beginResetModel();
    m_columns = columns.mid(0, MaxColumns);
    cells.setColumnCount(int(m_columns.size()));
    if (cells.rowCount() > MaxEntryCount) {
        std::vector<int> first(MaxEntryCount);
        std::iota(first.begin(), first.end(), 0);
        cells.rearrangeRows(first);
    }
    m_cells = std::move(cells);
    endResetModel();
}

RemovedEntries DictionaryModel::removeEntries(QList<int> rows)
{
    rows.removeIf([this](int row) { return !isValidRow(row); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return {};

    RemovedEntries removed;
    removed.rows.assign(rows.cbegin(), rows.cend());
    if (rows.size() == entryCount()) {
        // Every entry: the words go over to the removed entries as they are held.
        beginRemoveRows(QModelIndex(), 0, entryCount() - 1);
        removed.cells = m_cells.takeAll();
        endRemoveRows();
        return removed;
    }
    removed.cells = m_cells.copyRows(removed.rows);

    std::vector<int> kept;
    kept.reserve(size_t(entryCount() - rows.size()));
    qsizetype next = 0;
    for (int row = 0; row < entryCount(); ++row) {
        if (next < rows.size() && rows.at(next) == row)
            ++next;
        else
            kept.push_back(row);
    }

    const int first = rows.constFirst();
    const int last = rows.constLast();
    if (last - first + 1 == rows.size()) {
        beginRemoveRows(QModelIndex(), first, last);
        m_cells.rearrangeRows(kept);
        endRemoveRows();
        return removed;
    }

    // Scattered rows: rows signals can only name one range, so the view is reset once.
    beginResetModel();
    m_cells.rearrangeRows(kept);
    endResetModel();
    return removed;
}

void DictionaryModel::restoreEntries(const RemovedEntries &removed)
{
    restore(removed, [&] { m_cells.insertRows(removed.rows, removed.cells); });
}

void DictionaryModel::restoreEntries(RemovedEntries &&removed)
{
    restore(removed, [&] { m_cells.insertRows(removed.rows, std::move(removed.cells)); });
}

void DictionaryModel::restore(const RemovedEntries &removed, const std::function<void()> &insert)
{
    const qsizetype count = std::min<qsizetype>(removed.size(), removed.cells.rowCount());
    if (count <= 0 || !std::is_sorted(removed.rows.cbegin(), removed.rows.cend()))
        return;
    // Each entry lands on its former row, as the rows below it come back first.
    const int first = std::clamp(removed.rows.front(), 0, entryCount());
    const bool contiguous = removed.rows.front() == first && removed.rows[size_t(count) - 1] - first + 1 == count;
    if (contiguous) {
        beginInsertRows(QModelIndex(), first, first + int(count) - 1);
        insert();
        endInsertRows();
        return;
    }
    beginResetModel();
    insert();
    endResetModel();
}

bool DictionaryModel::insertLanguage(int column, const QString &header, const QString &fillText)
{
    if (m_columns.isEmpty() || m_columns.size() >= MaxColumns || column < 1 || column > m_columns.size())
        return false;
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.insert(column, {header, QString()});
    m_cells.insertColumn(column, [&fillText](int) { return QStringView(fillText); });
    endInsertColumns();
    return true;
}

std::optional<RemovedLanguage> DictionaryModel::removeLanguage(int column)
{
    if (!isValidColumn(column) || column == 0 || isPageColumn(column) || m_columns.size() <= MinColumns)
        return std::nullopt;
    RemovedLanguage removed;
    removed.column = column;
    removed.header = m_columns.at(column).header;
    beginRemoveColumns(QModelIndex(), column, column);
    m_columns.remove(column);
    removed.words = m_cells.removeColumn(column);
    endRemoveColumns();
    return removed;
}

bool DictionaryModel::restoreLanguage(const RemovedLanguage &language)
{
    const int column = language.column;
    if (m_columns.isEmpty() || m_columns.size() >= MaxColumns || column < 1 || column > m_columns.size())
        return false;
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.insert(column, {language.header, QString()});
    m_cells.insertColumn(column, [&language](int row) { return language.words.view(row, 0); });
    endInsertColumns();
    return true;
}

std::vector<int> DictionaryModel::sort(int column, Qt::SortOrder order, const QCollator &collator)
{
    if (!isValidColumn(column) || entryCount() < 2)
        return {};

    // One sort key per cell instead of a full collation per comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(entryCount()));
    for (int row = 0; row < entryCount(); ++row)
        keys.push_back(collator.sortKey(m_cells.cell(row, column)));

    std::vector<int> byNewRow(static_cast<size_t>(entryCount()));
    std::iota(byNewRow.begin(), byNewRow.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(byNewRow.begin(), byNewRow.end(),
                         [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    else
        std::stable_sort(byNewRow.begin(), byNewRow.end(),
                         [&keys](int a, int b) { return keys[b].compare(keys[a]) < 0; });
    if (std::is_sorted(byNewRow.cbegin(), byNewRow.cend()))
        return {};
    reorderEntries(byNewRow);
    return byNewRow;
}

bool DictionaryModel::reorderEntries(const std::vector<int> &source)
{
    if (source.size() != size_t(entryCount()))
        return false;
    std::vector<int> newRowOf(source.size(), -1);
    for (int newRow = 0; newRow < int(source.size()); ++newRow) {
        const int from = source[size_t(newRow)];
        if (!isValidRow(from) || newRowOf[size_t(from)] >= 0)
            return false;
        newRowOf[size_t(from)] = newRow;
    }

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_cells.rearrangeRows(source);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.isValid() ? createIndex(newRowOf[size_t(index.row())], index.column()) : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}
