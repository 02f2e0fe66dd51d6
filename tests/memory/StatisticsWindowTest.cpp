// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "MemoryTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "memory/LocalDays.h"
#include "memory/ReviewHistory.h"
#include "memory/ui/frmStatistics.h"
#include "texts/InterfaceLanguage.h"
#include "platform/ui/Clipboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QLineSeries>
#include <QPieSeries>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace MemoryTest;
using Dialogs::child;

namespace {

constexpr qint64 Day = 86400;

// A count of the database itself, for a day of the window's tables.
qint64 sqlCount(const ReviewHistory &history, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(history.database());
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// The numbers of a QBarSet as whole numbers.
QList<int> values(const QBarSet *set)
{
    QList<int> list;
    for (int i = 0; i < set->count(); ++i)
        list.append(int(set->at(i)));
    return list;
}

} // namespace

// The statistics window over a history of two dictionaries: each table holds what the database
// holds, each chart what its table says, and the choice of dictionaries changes both.
class StatisticsWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    void tablesHoldTheNumbersOfTheDatabase()
    {
        QTemporaryDir dir;
        ReviewHistory history;
        QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const qint64 words = history.dictionary(dir.filePath(u"words.vcb"_s), languages(), entries(), now).id;
        const qint64 other = history.dictionary(dir.filePath(u"other.vcb"_s), languages(), {}, now).id;
        const EntryKeyMaker keys(languages(), englishToFrench());
        // Answers over the last six weeks, some of them in the other dictionary; the last ones
        // make the cards' states.
        QRandomGenerator random(42);
        for (int i = 0; i < 400; ++i) {
            const qint64 at = now - qint64(random.bounded(42 * Day));
            const int entry = random.bounded(4); // entries 4 and 5 stay new
            const Rating rating = Rating(random.bounded(1, 5));
            const qint64 dictionary = i % 5 == 0 ? other : words;
            QVERIFY(
                history.recordAnswer(answer(dictionary, englishToFrench(), keys.key(entries().at(entry)), rating, at))
                    .ok);
        }
        // One card known for long, so every stage has words.
        QSqlQuery known(history.database());
        known.prepare(u"UPDATE cards SET state = 2, stability = 40, due = ? WHERE dictionary = ? AND entry_key = ?"_s);
        known.addBindValue(now + 12 * Day);
        known.addBindValue(words);
        known.addBindValue(keys.key(entries().at(3)));
        QVERIFY(known.exec());

        frmStatistics::Dictionary dictionary{words, u"words.vcb"_s, languages(), entries(), englishToFrench()};
        frmStatistics window(history, dictionary, now);
        auto *scope = child<QComboBox>(&window, "cboScope");
        QCOMPARE(scope->count(), 2);

        for (const qint64 shown : {qint64(0), words}) {
            window.setShowsThisDictionary(shown != 0);
            const QString only = shown != 0 ? u" AND dictionary = ?"_s : QString();
            const auto day = [&](int row) { return LocalDays::dateAt(now).addDays(row - 29); };

            const StatisticsTables::Table &reviews = window.table(frmStatistics::ReviewsTab);
            const StatisticsTables::Table &right = window.table(frmStatistics::RightTab);
            QCOMPARE(reviews.rows.size(), 30);
            int total = 0;
            for (int row = 0; row < 30; ++row) {
                QVariantList bounds{LocalDays::startOf(day(row)), LocalDays::startOf(day(row).addDays(1))};
                if (shown)
                    bounds.append(shown);
                const qint64 answered = sqlCount(
                    history, u"SELECT count(*) FROM reviews WHERE time >= ? AND time < ?"_s + only, bounds);
                const qint64 correct = sqlCount(
                    history, u"SELECT count(*) FROM reviews WHERE correct = 1 AND time >= ? AND time < ?"_s + only,
                    bounds);
                QCOMPARE(
                    reviews.rows.at(row),
                    (QStringList{day(row).toString(Qt::ISODate), QString::number(answered), QString::number(correct)}));
                QCOMPARE(right.rows.at(row).at(1),
                         answered ? QString::number(qRound(100.0 * correct / answered)) : QString());
                total += int(answered);
            }
            QVERIFY(total > 100);

            const StatisticsTables::Table &due = window.table(frmStatistics::DueTab);
            QCOMPARE(due.rows.size(), 30);
            for (int row = 0; row < 30; ++row) {
                const QDate date = LocalDays::dateAt(now).addDays(row);
                QVariantList bounds{row == 0 ? std::numeric_limits<qint64>::min() : LocalDays::startOf(date),
                                    LocalDays::startOf(date.addDays(1))};
                if (shown)
                    bounds.append(shown);
                QCOMPARE(due.rows.at(row).at(1),
                         QString::number(sqlCount(
                             history, u"SELECT count(*) FROM cards WHERE due >= ? AND due < ?"_s + only, bounds)));
            }

            // The charts draw the tables' numbers.
            auto *reviewChart = child<QChartView>(&window, "picReviews")->chart();
            const auto *bars = qobject_cast<QStackedBarSeries *>(reviewChart->series().value(0));
            QVERIFY(bars && bars->count() == 2);
            QList<int> tableRight;
            QList<int> tableWrong;
            for (const QStringList &row : reviews.rows) {
                tableRight.append(row.at(2).toInt());
                tableWrong.append(row.at(1).toInt() - row.at(2).toInt());
            }
            QCOMPARE(values(bars->barSets().at(0)), tableRight);
            QCOMPARE(values(bars->barSets().at(1)), tableWrong);
            const auto *line = qobject_cast<QLineSeries *>(
                child<QChartView>(&window, "picRight")->chart()->series().value(0));
            QVERIFY(line);
            for (const QPointF &point : line->points())
                QCOMPARE(QString::number(int(point.y())), right.rows.at(int(point.x())).at(1));
        }

        // The words of the dictionary in the direction: a card counts as known from a
        // stability of 21 days in review, entries without a card are new.
        const qint64 withCard = sqlCount(history, u"SELECT count(*) FROM cards WHERE dictionary = ?"_s, {words});
        const qint64 knownCards = sqlCount(
            history, u"SELECT count(*) FROM cards WHERE dictionary = ? AND state = 2 AND stability >= 21"_s, {words});
        const StatisticsTables::Table &stages = window.table(frmStatistics::WordsTab);
        QCOMPARE(stages.rows.at(0).at(1), QString::number(entries().size() - withCard));
        QCOMPARE(stages.rows.at(1).at(1), QString::number(withCard - knownCards));
        QCOMPARE(stages.rows.at(2).at(1), QString::number(knownCards));
        QVERIFY(knownCards >= 1 && withCard - knownCards >= 1);
        const auto *pie = qobject_cast<QPieSeries *>(
            child<QChartView>(&window, "picWords")->chart()->series().value(0));
        QVERIFY(pie);
        for (int stage = 0; stage < 3; ++stage)
            QCOMPARE(QString::number(int(pie->slices().at(stage)->value())), stages.rows.at(stage).at(1));
        QVERIFY(!child<QWidget>(&window, "lblEmpty")->isVisibleTo(&window));
    }

    // A table is copied as tab-separated text, the headers first; Ctrl+C in a table copies the
    // rows chosen. Every control is named for a screen reader, in either language.
    void tablesAreCopiedAndEveryControlIsNamed()
    {
        for (int language : {0, 1}) {
            setInterfaceLanguage(language);
            QTemporaryDir dir;
            ReviewHistory history;
            QVERIFY(history.open(dir.filePath(u"memory.sqlite"_s)).isOpen());
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            frmStatistics::Dictionary dictionary{0, u"new.vcb"_s, languages(), entries(), englishToFrench()};
            frmStatistics window(history, dictionary, now);
            QCOMPARE(window.windowTitle(), language == 1 ? u"Statistieken"_s : u"Statistics"_s);
            QVERIFY(child<QWidget>(&window, "lblEmpty")->isVisibleTo(&window));
            QVERIFY(!child<QWidget>(&window, "lblNoFile")->isHidden());
            QCOMPARE(child<QComboBox>(&window, "cboScope")->count(), 1); // no history of its own

            auto *tabs = child<QTabWidget>(&window, "tabStatistics");
            tabs->setCurrentIndex(frmStatistics::WordsTab);
            child<QAbstractButton>(&window, "cmdCopy")->click();
            const QString header = language == 1 ? u"Fase\tWoorden"_s : u"Stage\tWords"_s;
            const QString newWords = language == 1 ? u"Nieuw\t6"_s : u"New\t6"_s;
            QCOMPARE(Clipboard::text().split(u'\n').mid(0, 2), (QStringList{header, newWords}));
            QCOMPARE(Clipboard::text().count(u'\n'), 4);

            tabs->setCurrentIndex(frmStatistics::DueTab);
            auto *list = child<QTableWidget>(&window, "lstDue");
            list->selectRow(2);
            window.show();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(Clipboard::text(), window.table(frmStatistics::DueTab).toText({2}));
            QCOMPARE(Clipboard::text().count(u'\n'), 2);

            // Shown, every table has room for all of its columns.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (int tab = 0; tab < frmStatistics::TabCount; ++tab) {
                tabs->setCurrentIndex(tab);
                QApplication::processEvents();
                const auto *table = tabs->currentWidget()->findChild<QTableWidget *>();
                QVERIFY2(table->horizontalHeader()->length() <= table->viewport()->width(),
                         qPrintable(table->objectName() + u" "_s + QString::number(table->horizontalHeader()->length())
                                    + u" > "_s + QString::number(table->viewport()->width())));
            }

            // The window's own controls (Qt's parts inside them have no object name).
            for (QWidget *widget : window.findChildren<QWidget *>()) {
                if (widget->objectName().isEmpty())
                    continue;
                QString name = widget->accessibleName();
                if (const auto *button = qobject_cast<QAbstractButton *>(widget))
                    name += button->text();
                else if (!qobject_cast<QComboBox *>(widget) && !qobject_cast<QTableWidget *>(widget)
                         && !qobject_cast<QChartView *>(widget))
                    continue;
                QVERIFY2(
                    !name.isEmpty(),
                    qPrintable(widget->objectName() + u" "_s + QString::fromLatin1(widget->metaObject()->className())));
            }
        }
    }
};

WORDFOLIO_TEST(StatisticsWindowTest);
#include "StatisticsWindowTest.moc"
