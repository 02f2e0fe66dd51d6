// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/HistoryStatistics.h"

#include <QList>
#include <QLocale>

class QChart;

// The charts of the statistics window, from the same figures as its tables. Each is a new
// chart for a QChartView to own; the series and axes are named in the interface language and
// the dates written in the locale given.
namespace StatisticsChart {

// Right and wrong answers of each day, stacked into one bar a day.
QChart *reviews(const QList<HistoryStatistics::Day> &days, const QLocale &locale);
// The share of right answers in percent, a point on each day with reviews.
QChart *rightShare(const QList<HistoryStatistics::Day> &days, const QLocale &locale);
// The words due on each day, today first.
QChart *due(const QList<HistoryStatistics::DueDay> &days, const QLocale &locale);
// New, learning and known words as the slices of a pie.
QChart *words(const HistoryStatistics::EntryCounts &counts);

} // namespace StatisticsChart
