#include "document/DictionaryModel.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

DictionaryModel::DictionaryModel(QObject *parent)
    : QAbstractTableModel(parent)
{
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
    for (QStringList &row : m_entries)
        row = fitted(std::move(row));
    endResetModel();
}

bool DictionaryModel::addColumn(const QString &header, const QString &tag)
{
    if (m_columns.size() >= MaxColumns)
        return false;
    const int column = int(m_columns.size());
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.append({header, tag});
    for (QStringList &row : m_entries)
        row.append(QString());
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
    if (!isValidRow(row))
        return QString();
    return m_entries.at(row).value(column);
}

QStringList DictionaryModel::entry(int row) const
{
    return isValidRow(row) ? m_entries.at(row) : QStringList();
}

void DictionaryModel::setCell(int row, int column, const QString &text)
{
    if (!isValidRow(row) || !isValidColumn(column) || m_entries.at(row).at(column) == text)
        return;
    m_entries[row][column] = text;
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
    m_entries.insert(row, fitted(cells));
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
    m_entries.reserve(first + count);
    for (int i = 0; i < count; ++i)
        m_entries.append(fitted(entries.at(i)));
    endInsertRows();
    return count;
}

void DictionaryModel::replaceAll(const QList<DictionaryColumn> &columns, QList<QStringList> entries)
{
    beginResetModel();
    m_columns = columns.mid(0, MaxColumns);
    if (entries.size() > MaxEntryCount)
        entries.resize(MaxEntryCount);
    for (QStringList &row : entries)
        row = fitted(std::move(row));
    m_entries = std::move(entries);
    endResetModel();
}

QList<RemovedEntry> DictionaryModel::removeEntries(QList<int> rows)
{
    rows.removeIf([this](int row) { return !isValidRow(row); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return {};

    QList<RemovedEntry> removed;
    removed.reserve(rows.size());
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        removed.append({*it, m_entries.at(*it)});

    const int first = rows.constFirst();
    const int last = rows.constLast();
    if (last - first + 1 == rows.size()) {
        beginRemoveRows(QModelIndex(), first, last);
        m_entries.remove(first, rows.size());
        endRemoveRows();
        return removed;
    }

    // Scattered rows: rows signals can only name one range, so the view is reset once.
    beginResetModel();
    QList<QStringList> kept;
    kept.reserve(m_entries.size() - rows.size());
    qsizetype next = 0;
    for (int row = 0; row < m_entries.size(); ++row) {
        if (next < rows.size() && rows.at(next) == row)
            ++next;
        else
            kept.append(std::move(m_entries[row]));
    }
    m_entries = std::move(kept);
    endResetModel();
    return removed;
}

void DictionaryModel::restoreEntries(const QList<RemovedEntry> &removed)
{
    if (removed.isEmpty())
        return;
    // Going back top-down puts each entry at its former row, as the rows were taken bottom-up.
    QList<const RemovedEntry *> order;
    order.reserve(removed.size());
    for (const RemovedEntry &entry : removed)
        order.append(&entry);
    std::stable_sort(order.begin(), order.end(),
                     [](const RemovedEntry *a, const RemovedEntry *b) { return a->row < b->row; });

    const qsizetype total = m_entries.size() + order.size();
    const int first = std::clamp(order.constFirst()->row, 0, entryCount());
    const bool contiguous = order.constLast()->row - order.constFirst()->row + 1 == order.size()
        && order.constFirst()->row == first;

    if (contiguous) {
        beginInsertRows(QModelIndex(), first, first + int(order.size()) - 1);
        QList<QStringList> block;
        block.reserve(order.size());
        for (const RemovedEntry *entry : std::as_const(order))
            block.append(fitted(entry->cells));
        m_entries.insert(first, order.size(), QStringList());
        std::move(block.begin(), block.end(), m_entries.begin() + first);
        endInsertRows();
        return;
    }

    beginResetModel();
    QList<QStringList> merged;
    merged.reserve(total);
    qsizetype next = 0;
    qsizetype kept = 0;
    while (merged.size() < total) {
        const bool takeRestored = next < order.size()
            && (order.at(next)->row <= merged.size() || kept == m_entries.size());
        if (takeRestored)
            merged.append(fitted(order.at(next++)->cells));
        else
            merged.append(std::move(m_entries[kept++]));
    }
    m_entries = std::move(merged);
    endResetModel();
}

bool DictionaryModel::insertLanguage(int column, const QString &header, const QString &fillText)
{
    if (m_columns.isEmpty() || m_columns.size() >= MaxColumns || column < 1 || column > m_columns.size())
        return false;
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.insert(column, {header, QString()});
    for (QStringList &row : m_entries)
        row.insert(column, fillText);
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
    removed.words.reserve(m_entries.size());
    beginRemoveColumns(QModelIndex(), column, column);
    m_columns.remove(column);
    for (QStringList &row : m_entries)
        removed.words.append(row.takeAt(column));
    endRemoveColumns();
    return removed;
}

bool DictionaryModel::restoreLanguage(int column, const QString &header, const QStringList &words)
{
    if (m_columns.isEmpty() || m_columns.size() >= MaxColumns || column < 1 || column > m_columns.size())
        return false;
    beginInsertColumns(QModelIndex(), column, column);
    m_columns.insert(column, {header, QString()});
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        m_entries[row].insert(column, words.value(row));
    endInsertColumns();
    return true;
}

bool DictionaryModel::restoreLanguage(const RemovedLanguage &language)
{
    return restoreLanguage(language.column, language.header, language.words);
}

void DictionaryModel::sort(int column, Qt::SortOrder order, const QCollator &collator)
{
    if (!isValidColumn(column) || m_entries.size() < 2)
        return;

    // One sort key per cell instead of a full collation per comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_entries.size());
    for (const QStringList &row : std::as_const(m_entries))
        keys.push_back(collator.sortKey(row.at(column)));

    std::vector<int> byNewRow(m_entries.size());
    std::iota(byNewRow.begin(), byNewRow.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(byNewRow.begin(), byNewRow.end(),
                         [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    else
        std::stable_sort(byNewRow.begin(), byNewRow.end(),
                         [&keys](int a, int b) { return keys[b].compare(keys[a]) < 0; });

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(m_entries.size());
    QList<QStringList> sorted;
    sorted.reserve(m_entries.size());
    for (int newRow = 0; newRow < int(byNewRow.size()); ++newRow) {
        newRowOf[byNewRow[newRow]] = newRow;
        sorted.append(std::move(m_entries[byNewRow[newRow]]));
    }
    m_entries = std::move(sorted);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.isValid() ? createIndex(newRowOf[index.row()], index.column()) : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QStringList DictionaryModel::fitted(QStringList cells) const
{
    const qsizetype count = m_columns.size();
    if (cells.size() > count)
        cells.resize(count);
    while (cells.size() < count)
        cells.append(QString());
    return cells;
}
