// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/ui/frmStatistics.h"

#include "memory/ReviewHistory.h"
#include "memory/ui/StatisticsChart.h"
#include "desktop/ui/Help.h"
#include "texts/InterfaceLanguage.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/Clipboard.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const TabNames[frmStatistics::TabCount] = {"Reviews", "Right", "Due", "Words"};

QString tabObject(const char *prefix, int tab)
{
    return QLatin1String(prefix) + QLatin1String(TabNames[tab]);
}

QLocale interfaceLocale()
{
    return APL() == 1 ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                      : QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// The names of the dictionary's languages whose normal form is among names, in column order.
QStringList shownNames(const QStringList &languages, const QStringList &names)
{
    QStringList shown;
    for (const QString &language : languages) {
        const QString normal = CardKey::normalized(language);
        if (names.contains(normal) && !shown.contains(language))
            shown.append(language);
    }
    return shown;
}

} // namespace

frmStatistics::frmStatistics(const ReviewHistory &history, const Dictionary &dictionary, qint64 now, QWidget *parent)
    : QDialog(parent)
    , m_statistics(history)
    , m_dictionary(dictionary)
    , m_now(now)
{
    setObjectName(QStringLiteral("frmStatistics"));
    setModal(true);
    setSizeGripEnabled(true);
    build();
    SetAPL();

    // Large enough for the charts, within the screen: 800 x 600 leaves room for the frame.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    setMinimumSize(std::min(560, available.width()), std::min(400, available.height()));
    resize(std::min(1000, available.width() - 40), std::min(720, available.height() - 60));
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::build()
{
    auto *outer = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    m_lblScope = new QLabel(this);
    m_lblScope->setObjectName(QStringLiteral("lblScope"));
    m_cboScope = new QComboBox(this);
    m_cboScope->setObjectName(QStringLiteral("cboScope"));
    m_cboScope->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_lblScope->setBuddy(m_cboScope);
    top->addWidget(m_lblScope);
    top->addWidget(m_cboScope);
    top->addStretch(1);
    outer->addLayout(top);

    m_lblEmpty = new QLabel(this);
    m_lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    m_lblEmpty->setWordWrap(true);
    outer->addWidget(m_lblEmpty);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabStatistics"));
    for (int tab = 0; tab < TabCount; ++tab) {
        auto *page = new QWidget;
        page->setObjectName(tabObject("tab", tab));
        auto *column = new QVBoxLayout(page);
        if (tab == WordsTab) {
            m_lblNoFile = new QLabel(page);
            m_lblNoFile->setObjectName(QStringLiteral("lblNoFile"));
            m_lblNoFile->setWordWrap(true);
            column->addWidget(m_lblNoFile);
        }
        auto *row = new QHBoxLayout;
        m_charts[tab] = new QChartView(page);
        m_charts[tab]->setObjectName(tabObject("pic", tab));
        m_charts[tab]->setRenderHint(QPainter::Antialiasing);
        m_charts[tab]->setMinimumSize(300, 220);
        m_charts[tab]->setFocusPolicy(Qt::NoFocus);
        m_lists[tab] = new QTableWidget(page);
        m_lists[tab]->setObjectName(tabObject("lst", tab));
        m_lists[tab]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_lists[tab]->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_lists[tab]->setAlternatingRowColors(true);
        m_lists[tab]->verticalHeader()->hide();
        m_lists[tab]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lists[tab]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        row->addWidget(m_charts[tab], 3);
        row->addWidget(m_lists[tab], 1);
        column->addLayout(row, 1);
        m_tabs->addTab(page, QString());
        m_lists[tab]->installEventFilter(this);
    }
    outer->addWidget(m_tabs, 1);

    auto *bottom = new QHBoxLayout;
    m_cmdCopy = new QPushButton(this);
    m_cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    m_cmdHelp = new QPushButton(this);
    m_cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    m_cmdClose = new QPushButton(this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setDefault(true);
    bottom->addWidget(m_cmdCopy);
    bottom->addStretch(1);
    bottom->addWidget(m_cmdHelp);
    bottom->addWidget(m_cmdClose);
    outer->addLayout(bottom);

    connect(m_cboScope, &QComboBox::currentIndexChanged, this, [this] { load(); });
    connect(m_cmdCopy, &QPushButton::clicked, this, [this] { copy(false); });
    connect(m_cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("leren.htm")); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmStatistics::SetAPL()
{
    const MemoryTextsRecord &texts = MemoryTexts::active();
    const ButtonTextsRecord &buttons = ButtonTexts::active();
    setWindowTitle(texts.caption);
    m_lblScope->setText(texts.lblScope);
    m_cboScope->setAccessibleName(Mnemonics::removed(texts.lblScope).remove(QLatin1Char(':')));
    {
        const QSignalBlocker quiet(m_cboScope);
        const int chosen = std::max(0, m_cboScope->currentIndex());
        m_cboScope->clear();
        m_cboScope->addItem(texts.scopeAll);
        if (m_dictionary.id > 0)
            m_cboScope->addItem(texts.scopeThis.arg(m_dictionary.name));
        m_cboScope->setCurrentIndex(std::min(chosen, m_cboScope->count() - 1));
    }
    const QString tabs[TabCount] = {texts.tabReviews, texts.tabRight, texts.tabDue, texts.tabWords};
    for (int tab = 0; tab < TabCount; ++tab)
        m_tabs->setTabText(tab, tabs[tab]);
    m_lblEmpty->setText(texts.noAnswers);
    m_lblNoFile->setText(texts.noFile);
    m_lblNoFile->setVisible(m_dictionary.id <= 0);
    m_cmdCopy->setText(texts.cmdCopy);
    m_cmdHelp->setText(buttons.help);
    m_cmdClose->setText(buttons.close);
    load();
}

bool frmStatistics::showsThisDictionary() const
{
    return m_cboScope->currentIndex() == 1;
}

void frmStatistics::setShowsThisDictionary(bool thisOne)
{
    m_cboScope->setCurrentIndex(thisOne && m_cboScope->count() > 1 ? 1 : 0);
}

QString frmStatistics::directionText() const
{
    const QStringList given = shownNames(m_dictionary.languages, m_dictionary.direction.given);
    const QStringList asked = shownNames(m_dictionary.languages, m_dictionary.direction.asked);
    return MemoryTexts::active().direction.arg(given.join(QStringLiteral(", ")), asked.join(QStringLiteral(", ")));
}

void frmStatistics::load()
{
    const qint64 scope = showsThisDictionary() ? m_dictionary.id : 0;
    const QLocale locale = interfaceLocale();
    const QList<HistoryStatistics::Day> days = m_statistics.reviewsPerDay(m_now, 30, scope);
    const QList<HistoryStatistics::DueDay> due = m_statistics.dueForecast(m_now, 30, scope);
    const HistoryStatistics::EntryCounts counts =
        m_statistics.entryCounts(m_dictionary.id, m_dictionary.languages, m_dictionary.entries, m_dictionary.direction);
    m_lblEmpty->setVisible(!m_statistics.hasReviews(scope));

    showFigures(ReviewsTab, StatisticsChart::reviews(days, locale), StatisticsTables::reviews(days));
    showFigures(RightTab, StatisticsChart::rightShare(days, locale), StatisticsTables::rightShare(days));
    showFigures(DueTab, StatisticsChart::due(due, locale), StatisticsTables::due(due));
    QChart *words = StatisticsChart::words(counts);
    words->setTitle(MemoryTexts::active().chartWords.arg(m_dictionary.name, directionText()));
    showFigures(WordsTab, words, StatisticsTables::words(counts));
}

void frmStatistics::showFigures(Tab tab, QChart *chart, const StatisticsTables::Table &table)
{
    QChart *old = m_charts[tab]->chart();
    m_charts[tab]->setChart(chart);
    delete old; // the view gives up its old chart without deleting it
    m_charts[tab]->setAccessibleName(chart->title());

    m_tables[tab] = table;
    QTableWidget *list = m_lists[tab];
    list->setAccessibleName(chart->title());
    list->clear();
    list->setColumnCount(int(table.headers.size()));
    list->setRowCount(int(table.rows.size()));
    list->setHorizontalHeaderLabels(table.headers);
    for (int row = 0; row < table.rows.size(); ++row) {
        for (int column = 0; column < table.rows.at(row).size(); ++column) {
            auto *item = new QTableWidgetItem(table.rows.at(row).at(column));
            // Counts line up on the right, dates and stages on the left.
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list->setItem(row, column, item);
        }
    }
    fitWidth(list);
    // The days run up to today: the latest of them are the ones in view.
    if (tab == ReviewsTab || tab == RightTab)
        list->scrollToBottom();
}

void frmStatistics::fitWidth(QTableWidget *list)
{
    list->resizeColumnsToContents();
    // The table is as wide as its columns, so no figure is cut off; the chart takes the rest.
    for (int column = 0; column < list->columnCount(); ++column)
        list->setColumnWidth(column, list->columnWidth(column) + 12);
    const int width = 2 * list->frameWidth() + list->horizontalHeader()->length()
                      + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setFixedWidth(std::max(width, 160));
}

bool frmStatistics::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C in a table copies the rows chosen with their headers (the view alone would copy
    // one cell), or the whole table.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)
        && std::find(m_lists.cbegin(), m_lists.cend(), watched) != m_lists.cend()) {
        copy(true);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmStatistics::copy(bool selectedOnly)
{
    const int tab = m_tabs->currentIndex();
    if (tab < 0 || tab >= TabCount)
        return;
    QList<int> rows;
    if (selectedOnly) {
        for (const QModelIndex &index : m_lists[tab]->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
    }
    Clipboard::setText(rows.isEmpty() ? m_tables[tab].toText() : m_tables[tab].toText(rows));
}
