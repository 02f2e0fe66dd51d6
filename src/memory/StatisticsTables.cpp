// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/StatisticsTables.h"

#include "texts/MemoryTexts.h"

#include <cmath>

namespace StatisticsTables {

namespace {

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

QString line(const QStringList &cells)
{
    // A cell is one line of plain text; tabs and line breaks in it would split the table.
    QStringList clean;
    clean.reserve(cells.size());
    for (QString cell : cells)
        clean.append(cell.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return clean.join(QLatin1Char('\t'));
}

} // namespace

QString Table::toText() const
{
    QList<int> all;
    for (int i = 0; i < rows.size(); ++i)
        all.append(i);
    return toText(all);
}

QString Table::toText(const QList<int> &chosen) const
{
    QStringList lines{line(headers)};
    for (int row : chosen) {
        if (row >= 0 && row < rows.size())
            lines.append(line(rows.at(row)));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int percent(const HistoryStatistics::Day &day)
{
    return day.reviews > 0 ? int(std::floor(100.0 * day.correct / day.reviews + 0.5)) : 0;
}

Table reviews(const QList<HistoryStatistics::Day> &days)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    Table table{{texts.headerDate, texts.headerReviews, texts.headerRight}, {}};
    for (const HistoryStatistics::Day &day : days)
        table.rows.append({isoDate(day.date), QString::number(day.reviews), QString::number(day.correct)});
    return table;
}

Table rightShare(const QList<HistoryStatistics::Day> &days)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    Table table{{texts.headerDate, texts.headerShare}, {}};
    for (const HistoryStatistics::Day &day : days)
        table.rows.append({isoDate(day.date), day.reviews > 0 ? QString::number(percent(day)) : QString()});
    return table;
}

Table due(const QList<HistoryStatistics::DueDay> &days)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    Table table{{texts.headerDate, texts.headerDue}, {}};
    for (const HistoryStatistics::DueDay &day : days)
        table.rows.append({isoDate(day.date), QString::number(day.due)});
    return table;
}

Table words(const HistoryStatistics::EntryCounts &counts)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    return Table{{texts.headerStage, texts.headerWords},
                 {{texts.stageNew, QString::number(counts.newEntries)},
                  {texts.stageLearning, QString::number(counts.learning)},
                  {texts.stageKnown, QString::number(counts.known)}}};
}

} // namespace StatisticsTables
