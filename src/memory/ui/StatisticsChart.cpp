// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/ui/StatisticsChart.h"

#include "memory/StatisticsTables.h"
#include "texts/MemoryTexts.h"

#include <QBarSet>
#include <QBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace StatisticsChart {

namespace {

const QColor RightColour(0x2e, 0x8b, 0x3a);
const QColor WrongColour(0xc0, 0x30, 0x30);
const QColor DueColour(0x2b, 0x4a, 0x7a);
const QColor NewColour(0xa0, 0xa8, 0xb4);
const QColor LearningColour(0xd9, 0x8c, 0x1f);

QChart *newChart()
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 16, 4)); // room for the last date under the axis
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The days at 0, 1, 2, ... along the axis, a date written under every seventh ("24 Dec" in the
// locale's words) counted from the last one, so that today (or the last day) is always named and
// the labels stay readable on a narrow chart. The tables hold every day.
QCategoryAxis *dayAxis(const QList<QDate> &dates, const QLocale &locale, bool fromLast)
{
    auto *axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(-0.5, dates.size() - 0.5);
    axis->setStartValue(-0.5);
    const qsizetype count = dates.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype step = fromLast ? count - 1 - i : i;
        if (step % 7 == 0)
            axis->append(locale.toString(dates.at(i), QStringLiteral("d MMM")), double(i));
    }
    axis->setGridLineVisible(false);
    axis->setTruncateLabels(false);
    return axis;
}

// Whole numbers from 0 up to at least the highest value, in round steps.
QValueAxis *countAxis(int highest)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, std::max(highest, 4));
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

template<typename Day>
QList<QDate> datesOf(const QList<Day> &days)
{
    QList<QDate> dates;
    for (const Day &day : days)
        dates.append(day.date);
    return dates;
}

void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addSeries(series);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

QChart *reviews(const QList<HistoryStatistics::Day> &days, const QLocale &locale)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    QChart *chart = newChart();
    chart->setTitle(texts.chartReviews);
    auto *right = new QBarSet(texts.headerRight);
    auto *wrong = new QBarSet(texts.seriesWrong);
    right->setColor(RightColour);
    wrong->setColor(WrongColour);
    int highest = 0;
    for (const HistoryStatistics::Day &day : days) {
        right->append(day.correct);
        wrong->append(day.reviews - day.correct);
        highest = std::max(highest, day.reviews);
    }
    auto *series = new QStackedBarSeries;
    series->append(right);
    series->append(wrong);
    series->setBarWidth(0.8);
    attach(chart, series, dayAxis(datesOf(days), locale, true), countAxis(highest));
    return chart;
}

QChart *rightShare(const QList<HistoryStatistics::Day> &days, const QLocale &locale)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    QChart *chart = newChart();
    chart->setTitle(texts.chartRight);
    auto *series = new QLineSeries;
    series->setName(texts.headerShare);
    series->setColor(RightColour);
    series->setPointsVisible(true);
    for (int i = 0; i < days.size(); ++i) {
        if (days.at(i).reviews > 0)
            series->append(i, StatisticsTables::percent(days.at(i)));
    }
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(6);
    percent->setLabelFormat(QStringLiteral("%d %%"));
    attach(chart, series, dayAxis(datesOf(days), locale, true), percent);
    chart->legend()->hide();
    return chart;
}

QChart *due(const QList<HistoryStatistics::DueDay> &days, const QLocale &locale)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    QChart *chart = newChart();
    chart->setTitle(texts.chartDue);
    auto *set = new QBarSet(texts.headerDue);
    set->setColor(DueColour);
    int highest = 0;
    for (const HistoryStatistics::DueDay &day : days) {
        set->append(day.due);
        highest = std::max(highest, day.due);
    }
    auto *series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.8);
    attach(chart, series, dayAxis(datesOf(days), locale, false), countAxis(highest));
    chart->legend()->hide();
    return chart;
}

QChart *words(const HistoryStatistics::EntryCounts &counts)
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    QChart *chart = newChart();
    auto *series = new QPieSeries;
    const struct {
        const QString &name;
        int count;
        QColor colour;
    } stages[] = {{texts.stageNew, counts.newEntries, NewColour},
                  {texts.stageLearning, counts.learning, LearningColour},
                  {texts.stageKnown, counts.known, RightColour}};
    for (const auto &stage : stages) {
        QPieSlice *slice = series->append(stage.name + QStringLiteral(": ") + QString::number(stage.count),
                                          stage.count);
        slice->setColor(stage.colour);
    }
    series->setPieSize(0.8); // the legend names each slice with its count
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

} // namespace StatisticsChart
