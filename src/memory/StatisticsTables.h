// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/HistoryStatistics.h"

#include <QList>
#include <QString>
#include <QStringList>

// The figures of the statistics window as tables: what each chart draws, readable by a screen
// reader and copied as text. Headers and words come from the interface texts of the active
// language; dates are written as ISO 8601 (2025-12-24), which every spreadsheet reads.
namespace StatisticsTables {

struct Table {
    QStringList headers;
    QList<QStringList> rows;

    // Tab-separated, the headers first, one line per row: what the clipboard gets.
    QString toText() const;
    QString toText(const QList<int> &rows) const; // only these rows
};

// Date, reviews, right answers: one row a day, the oldest first.
Table reviews(const QList<HistoryStatistics::Day> &days);
// Date and the share of right answers in whole percent; empty on a day without reviews.
Table rightShare(const QList<HistoryStatistics::Day> &days);
// Date and the words due, today first (today also counts the overdue ones).
Table due(const QList<HistoryStatistics::DueDay> &days);
// Stage (new, learning, known) and the number of words.
Table words(const HistoryStatistics::EntryCounts &counts);

// A share of right answers in whole percent, rounded half up (2 of 3 is 67).
int percent(const HistoryStatistics::Day &day);

} // namespace StatisticsTables
