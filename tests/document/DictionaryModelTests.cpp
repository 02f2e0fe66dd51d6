// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/DictionaryModel.h"

#include <QCollator>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Every structural signal a view reacts to, counted together.
class StructureSpy
{
public:
    explicit StructureSpy(DictionaryModel &model)
        : reset(&model, &QAbstractItemModel::modelReset)
        , rowsInserted(&model, &QAbstractItemModel::rowsInserted)
        , rowsRemoved(&model, &QAbstractItemModel::rowsRemoved)
        , columnsInserted(&model, &QAbstractItemModel::columnsInserted)
        , columnsRemoved(&model, &QAbstractItemModel::columnsRemoved)
        , layoutChanged(&model, &QAbstractItemModel::layoutChanged)
    {
    }

    qsizetype total() const
    {
        return reset.count() + rowsInserted.count() + rowsRemoved.count() + columnsInserted.count()
            + columnsRemoved.count() + layoutChanged.count();
    }

    QSignalSpy reset;
    QSignalSpy rowsInserted;
    QSignalSpy rowsRemoved;
    QSignalSpy columnsInserted;
    QSignalSpy columnsRemoved;
    QSignalSpy layoutChanged;
};

QList<QStringList> fiveEntries()
{
    QList<QStringList> entries;
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        entries.append({n, QStringLiteral("en") + n, QStringLiteral("nl") + n, QStringLiteral("fr") + n});
    }
    return entries;
}

std::unique_ptr<DictionaryModel> threeLanguages()
{
    auto model = std::make_unique<DictionaryModel>();
    model->replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"),
                                                   {QStringLiteral("English"), QStringLiteral("Dutch"),
                                                    QStringLiteral("French")}),
                      fiveEntries());
    return model;
}

QList<QStringList> filled(int count, int columns)
{
    QList<QStringList> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells.append(QString::number(i));
        entries.append(cells);
    }
    return entries;
}

} // namespace

class DictionaryModelTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsAndCellsAsTheViewSeesThem()
    {
        const auto model = threeLanguages();
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->languageCount(), 3);
        QCOMPARE(model->rowCount(), 5);
        QVERIFY(model->isPageColumn(0));
        QVERIFY(!model->isPageColumn(1));
        QCOMPARE(model->tag(0), QStringLiteral("Page"));
        QVERIFY(model->tag(2).isEmpty());
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Dutch"));
        QCOMPARE(model->headerData(0, Qt::Horizontal, DictionaryModel::TagRole).toString(), QStringLiteral("Page"));
        const QModelIndex cell = model->index(1, 3);
        QCOMPARE(model->data(cell).toString(), QStringLiteral("fr2"));
        QCOMPARE(model->data(cell, Qt::EditRole).toString(), QStringLiteral("fr2"));
        QCOMPARE(model->flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren);
        QVERIFY(model->cell(9, 0).isNull());
        QVERIFY(model->entry(-1).isEmpty());
    }

    void entriesAreFittedToTheColumns()
    {
        DictionaryModel model;
        model.setColumns(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("A"), QStringLiteral("B")}));
        QVERIFY(model.appendEntry({QStringLiteral("1")}));
        QVERIFY(model.insertEntry(0, {QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x")}));
        QCOMPARE(model.entry(0), QStringList({QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(model.entry(1), QStringList({QStringLiteral("1"), QString(), QString()}));
        QVERIFY(model.addColumn(QStringLiteral("C")));
        QCOMPARE(model.entry(1).size(), 4);
    }

    void setCellSignalsThatCellOnly()
    {
        const auto model = threeLanguages();
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        model->setCell(2, 1, QStringLiteral("hond"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model->index(2, 1));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model->index(2, 1));
        QCOMPARE(model->cell(2, 1), QStringLiteral("hond"));
        model->setCell(2, 1, QStringLiteral("hond")); // the entry boxes write back what they show
        model->setCell(7, 1, QStringLiteral("none"));
        QCOMPARE(changed.count(), 1);
    }

    void removeEntriesAndRestore_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("scattered");
        QTest::newRow("rows 1 and 3") << QList<int>{3, 1} << true;
        QTest::newRow("block") << QList<int>{1, 2, 3} << false;
        QTest::newRow("first and last") << QList<int>{0, 4} << true;
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << false;
        QTest::newRow("repeats and invalid rows") << QList<int>{2, 2, -1, 9} << false;
    }

    void removeEntriesAndRestore()
    {
        QFETCH(QList<int>, rows);
        QFETCH(bool, scattered);
        const auto model = threeLanguages();
        const QList<QStringList> original = model->entries();

        StructureSpy spy(*model);
        const RemovedEntries removed = model->removeEntries(rows);
        QCOMPARE(spy.total(), 1);
        QCOMPARE(spy.reset.count(), scattered ? 1 : 0);

        // Top of the list first, each with its former row and all its cells.
        QCOMPARE(removed.cells.rowCount(), removed.size());
        for (qsizetype i = 0; i < removed.size(); ++i) {
            QCOMPARE(removed.cells.row(int(i)), original.at(removed.rows[size_t(i)]));
            if (i > 0)
                QVERIFY(removed.rows[size_t(i)] > removed.rows[size_t(i - 1)]);
        }
        QCOMPARE(model->entryCount(), original.size() - removed.size());

        model->restoreEntries(removed);
        QCOMPARE(spy.total(), 2);
        QCOMPARE(model->entries(), original);
    }

    void rowsOneAndThreeOfFive()
    {
        const auto model = threeLanguages();
        const RemovedEntries removed = model->removeEntries({3, 1});
        QCOMPARE(removed.rows, (std::vector<int>{1, 3}));
        QCOMPARE(model->entryCount(), 3);
        QCOMPARE(model->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(model->cell(1, 0), QStringLiteral("3"));
        QCOMPARE(model->cell(2, 0), QStringLiteral("5"));
    }

    void languageRemovedAndRestored()
    {
        const auto model = threeLanguages();
        const QList<QStringList> original = model->entries();
        const QStringList headers = model->headers();

        StructureSpy spy(*model);
        const std::optional<RemovedLanguage> removed = model->removeLanguage(2);
        QVERIFY(removed);
        QCOMPARE(spy.columnsRemoved.count(), 1);
        QCOMPARE(removed->column, 2);
        QCOMPARE(removed->header, QStringLiteral("Dutch"));
        QCOMPARE(removed->words.columnCount(), 1);
        QCOMPARE(removed->words.rows(),
                 QList<QStringList>({{QStringLiteral("nl1")}, {QStringLiteral("nl2")}, {QStringLiteral("nl3")},
                                     {QStringLiteral("nl4")}, {QStringLiteral("nl5")}}));
        QCOMPARE(model->headers(), QStringList({QStringLiteral("Page"), QStringLiteral("English"), QStringLiteral("French")}));
        QCOMPARE(model->entry(4), QStringList({QStringLiteral("5"), QStringLiteral("en5"), QStringLiteral("fr5")}));

        // Two languages are the least a dictionary has.
        QVERIFY(!model->removeLanguage(1));

        QVERIFY(model->restoreLanguage(*removed));
        QCOMPARE(spy.columnsInserted.count(), 1);
        QCOMPARE(spy.total(), 2);
        QCOMPARE(model->headers(), headers);
        QCOMPARE(model->entries(), original);
    }

    void insertLanguageShiftsWordsRight()
    {
        const auto model = threeLanguages();
        StructureSpy spy(*model);
        QVERIFY(model->insertLanguage(1, QStringLiteral("German"), QStringLiteral("New Word")));
        QCOMPARE(spy.total(), 1);
        QCOMPARE(spy.columnsInserted.count(), 1);
        QCOMPARE(model->headers(), QStringList({QStringLiteral("Page"), QStringLiteral("German"), QStringLiteral("English"),
                                                QStringLiteral("Dutch"), QStringLiteral("French")}));
        QCOMPARE(model->entry(0), QStringList({QStringLiteral("1"), QStringLiteral("New Word"), QStringLiteral("en1"),
                                               QStringLiteral("nl1"), QStringLiteral("fr1")}));
        QVERIFY(!model->isPageColumn(1));

        // Undo of an added language is its removal.
        QCOMPARE(model->removeLanguage(1)->words.rowCount(), 5);
        QCOMPARE(model->entries(), fiveEntries());
    }

    void languageLimits()
    {
        const auto model = threeLanguages();
        QVERIFY(!model->insertLanguage(0, QStringLiteral("before page"), QString()));
        QVERIFY(!model->insertLanguage(9, QStringLiteral("beyond"), QString()));
        QVERIFY(!model->removeLanguage(0));
        QVERIFY(model->insertLanguage(4, QStringLiteral("last"), QString()));
        while (model->columnCount() < DictionaryModel::MaxColumns)
            QVERIFY(model->insertLanguage(model->columnCount(), QStringLiteral("more"), QString()));
        QVERIFY(!model->insertLanguage(1, QStringLiteral("eleventh"), QString()));
        QVERIFY(!model->addColumn(QStringLiteral("eleventh")));
        QCOMPARE(model->languageCount(), 10);
    }

    void appendEntriesIsOneInsertionAndStopsAtTheLimit()
    {
        DictionaryModel model;
        model.setColumns(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("A"), QStringLiteral("B")}));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QCOMPARE(model.appendEntries(filled(9998, 3)), 9998);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.remainingCapacity(), 2);

        // Three entries pasted into 9998: two fit, then the limit stops adding.
        QCOMPARE(model.appendEntries(filled(3, 3)), 2);
        QCOMPARE(model.entryCount(), DictionaryModel::MaxEntryCount);
        QVERIFY(model.isFull());
        QVERIFY(!model.appendEntry({QStringLiteral("1")}));
        QVERIFY(!model.insertEntry(0, {QStringLiteral("1")}));
        QCOMPARE(model.appendEntries(filled(1, 3)), 0);
        QCOMPARE(inserted.count(), 2);

        // Undo never loses what was deleted, even against the limit.
        const RemovedEntries removed = model.removeEntries({0});
        QVERIFY(model.appendEntry({QStringLiteral("pasted")}));
        model.restoreEntries(removed);
        QCOMPARE(model.entryCount(), DictionaryModel::MaxEntryCount + 1);
    }

    void sortComparesCellsAsText()
    {
        DictionaryModel model;
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("A"), QStringLiteral("B")}),
                         {{QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("first")},
                          {QStringLiteral("10"), QStringLiteral("y"), QStringLiteral("second")},
                          {QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("third")}});
        const QPersistentModelIndex ten = model.index(1, 2);
        StructureSpy spy(model);
        const QCollator collator;

        model.sort(0, Qt::AscendingOrder, collator);
        QCOMPARE(spy.layoutChanged.count(), 1);
        QCOMPARE(spy.total(), 1);
        QCOMPARE(model.cell(0, 0), QStringLiteral("10"));
        QCOMPARE(model.cell(1, 0), QStringLiteral("2"));
        QCOMPARE(model.cell(2, 0), QStringLiteral("9"));
        QCOMPARE(ten.row(), 0); // the view's selection follows its entry
        QCOMPARE(ten.data().toString(), QStringLiteral("second"));

        // Stable: the two "x" entries keep their order either way.
        model.sort(1, Qt::AscendingOrder, collator);
        QCOMPARE(model.cell(0, 2), QStringLiteral("third"));
        QCOMPARE(model.cell(1, 2), QStringLiteral("first"));
        QCOMPARE(model.cell(2, 2), QStringLiteral("second"));
        model.sort(1, Qt::DescendingOrder, collator);
        QCOMPARE(model.cell(0, 2), QStringLiteral("second"));
        QCOMPARE(model.cell(1, 2), QStringLiteral("third"));
        QCOMPARE(model.cell(2, 2), QStringLiteral("first"));
    }
};

WORDFOLIO_TEST(DictionaryModelTests);
#include "DictionaryModelTests.moc"
