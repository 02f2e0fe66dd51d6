#include "memory/ui/StatisticsChart.h"

#include "memory/StatisticsTables.h"
#include "texts/MemoryTexts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBarSeries>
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
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// One label a day, "24 Dec" in the locale's words; every label is another day, so none repeat.
QBarCategoryAxis *dayAxis(const QList<QDate> &dates, const QLocale &locale)
{
    auto *axis = new QBarCategoryAxis;
    QStringList labels;
    for (const QDate &date : dates)
        labels.append(locale.toString(date, QStringLiteral("d MMM")));
    axis->append(labels);
    axis->setLabelsAngle(-90);
    QFont font = axis->labelsFont();
    font.setPointSizeF(std::max(6.0, font.pointSizeF() - 1));
    axis->setLabelsFont(font);
    axis->setGridLineVisible(false);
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
    attach(chart, series, dayAxis(datesOf(days), locale), countAxis(highest));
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
    attach(chart, series, dayAxis(datesOf(days), locale), percent);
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
    attach(chart, series, dayAxis(datesOf(days), locale), countAxis(highest));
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
        QPieSlice *slice = series->append(stage.name + QStringLiteral(": ") + QString::number(stage.count), stage.count);
        slice->setColor(stage.colour);
        slice->setLabelVisible(stage.count > 0);
    }
    series->setPieSize(0.7);
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

} // namespace StatisticsChart
