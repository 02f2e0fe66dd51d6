// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/CardKey.h"
#include "memory/HistoryStatistics.h"
#include "memory/StatisticsTables.h"
#include "texts/LanguageAware.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ReviewHistory;

// The statistics of the learning history: reviews per day over the last 30 days, the share of
// right answers per day, the words due in the next 30 days (of every dictionary, or of the
// active one), and how the active dictionary's words stand: new, learning or known. Each chart
// has its figures beside it as a table, for screen readers and for copying. Modal; the figures
// are read once when it opens and again when the choice of dictionaries changes.
class frmStatistics : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    enum Tab { ReviewsTab, RightTab, DueTab, WordsTab, TabCount };

    // The active dictionary: its id in the history (0 when it has none: no file yet), its file
    // name for the captions, and its words as the model holds them with the direction of its
    // test choices.
    struct Dictionary {
        qint64 id = 0;
        QString name;
        QStringList languages;
        QList<QStringList> entries;
        Direction direction;
    };

    frmStatistics(const ReviewHistory &history, const Dictionary &dictionary, qint64 now, QWidget *parent = nullptr);
    ~frmStatistics() override;

    void SetAPL() override;

    // The figures of a tab as its table shows them.
    const StatisticsTables::Table &table(Tab tab) const { return m_tables[tab]; }
    // Whether the first three tabs count the active dictionary only.
    bool showsThisDictionary() const;
    void setShowsThisDictionary(bool thisOne);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void load();
    void showFigures(Tab tab, QChart *chart, const StatisticsTables::Table &table);
    static void fitWidth(QTableWidget *list);
    void copy(bool selectedOnly);
    QString directionText() const;

    const HistoryStatistics m_statistics;
    Dictionary m_dictionary;
    qint64 m_now = 0;
    std::array<StatisticsTables::Table, TabCount> m_tables;

    QLabel *m_lblScope = nullptr;
    QComboBox *m_cboScope = nullptr;
    QLabel *m_lblEmpty = nullptr;
    QTabWidget *m_tabs = nullptr;
    std::array<QChartView *, TabCount> m_charts{};
    std::array<QTableWidget *, TabCount> m_lists{};
    QLabel *m_lblNoFile = nullptr;
    QPushButton *m_cmdCopy = nullptr;
    QPushButton *m_cmdHelp = nullptr;
    QPushButton *m_cmdClose = nullptr;
};
