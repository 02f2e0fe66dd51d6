// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/EditStep.h"

#include <QCollator>
#include <QTest>

#include <functional>

namespace {

struct Snapshot {
    QStringList headers;
    QList<QStringList> entries;
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

Snapshot snapshot(const DictionaryModel &model)
{
    return {model.headers(), model.entries()};
}

char *toString(const Snapshot &s)
{
    QStringList lines{s.headers.join(QLatin1Char('|'))};
    for (const QStringList &entry : s.entries)
        lines.append(entry.join(QLatin1Char('|')));
    return qstrdup(qPrintable(lines.join(QLatin1Char('\n'))));
}

void fill(DictionaryModel &model)
{
    // Sorting the English words moves the entries round in cycles of three, which a step that
    // puts the same order back both ways would not undo.
    const QStringList english{QStringLiteral("en3"), QStringLiteral("en1"), QStringLiteral("en2"),
                              QStringLiteral("en6"), QStringLiteral("en4"), QStringLiteral("en5")};
    QList<QStringList> entries;
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        entries.append({n, english.at(i - 1), QStringLiteral("nl") + n, QStringLiteral("fr") + n});
    }
    model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("English"), QStringLiteral("Dutch"),
                                                                           QStringLiteral("French")}),
                     entries);
}

// Makes a change on the model as its command does and returns the step the command records.
using Change = std::function<EditStep(DictionaryModel &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class EditStepTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void undoAndRedoTurnTheChangeOver_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<EditStep::Kind>("kind");

        QTest::newRow("word typed") << Change([](DictionaryModel &m) {
            const QString before = m.cell(2, 1);
            m.setCell(2, 1, QStringLiteral("house"));
            return EditStep::wordEdited(2, 1, before);
        }) << EditStep::Kind::WordEdited;
        QTest::newRow("entry inserted in the middle") << Change([](DictionaryModel &m) {
            m.insertEntry(3, {QStringLiteral("3"), QStringLiteral("New Word"), QStringLiteral("New Word")});
            return EditStep::entryAdded(3);
        }) << EditStep::Kind::EntryAdded;
        QTest::newRow("scattered entries deleted") << Change([](DictionaryModel &m) {
            return EditStep::entriesDeleted(m.removeEntries({5, 0, 2}));
        }) << EditStep::Kind::EntriesDeleted;
        QTest::newRow("every entry deleted") << Change([](DictionaryModel &m) {
            return EditStep::entriesDeleted(m.removeEntries({0, 1, 2, 3, 4, 5}));
        }) << EditStep::Kind::EntriesDeleted;
        QTest::newRow("entries pasted") << Change([](DictionaryModel &m) {
            const int first = m.entryCount();
            const int added = m.appendEntries({{QStringLiteral("9"), QStringLiteral("p")}, {QStringLiteral("9"), QString(), QStringLiteral("q")}});
            return EditStep::entriesPasted(first, added);
        }) << EditStep::Kind::EntriesPasted;
        QTest::newRow("sorted") << Change([](DictionaryModel &m) {
            return EditStep::sorted(m.sort(1, Qt::AscendingOrder, QCollator()));
        }) << EditStep::Kind::Sorted;
        QTest::newRow("language added") << Change([](DictionaryModel &m) {
            m.insertLanguage(2, QStringLiteral("German"), QStringLiteral("Neues Wort"));
            return EditStep::languageAdded(2);
        }) << EditStep::Kind::LanguageAdded;
        QTest::newRow("language deleted") << Change([](DictionaryModel &m) {
            return EditStep::languageDeleted(*m.removeLanguage(1));
        }) << EditStep::Kind::LanguageDeleted;
        QTest::newRow("language renamed") << Change([](DictionaryModel &m) {
            m.setHeader(2, QStringLiteral("Nederlands"));
            return EditStep::languageRenamed(2, QStringLiteral("Dutch"));
        }) << EditStep::Kind::LanguageRenamed;
    }

    // Twice each way: a step that loses what it needs on the way back shows on its second turn.
    void undoAndRedoTurnTheChangeOver()
    {
        QFETCH(Change, change);
        QFETCH(EditStep::Kind, kind);
        DictionaryModel model;
        fill(model);
        const Snapshot before = snapshot(model);
        EditStep step = change(model);
        const Snapshot after = snapshot(model);
        QVERIFY(!(before == after));
        QCOMPARE(step.kind(), kind);
        QVERIFY(step.isDone());

        for (int turn = 0; turn < 2; ++turn) {
            QVERIFY(step.fits(model));
            step.undo(model);
            QVERIFY(!step.isDone());
            QCOMPARE(snapshot(model), before);
            QVERIFY(step.fits(model));
            step.redo(model);
            QCOMPARE(snapshot(model), after);
        }
    }

    void aStepHoldsOnlyWhatTheDictionaryDoesNot()
    {
        DictionaryModel model;
        QList<QStringList> entries(1000, QStringList{QStringLiteral("1"), QStringLiteral("a rather long word"), QStringLiteral("x")});
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("A"), QStringLiteral("B")}), entries);
        QList<int> all;
        for (int row = 0; row < 1000; ++row)
            all.append(row);

        EditStep deleted = EditStep::entriesDeleted(model.removeEntries(all));
        const qsizetype holding = deleted.memoryBytes();
        QVERIFY(holding > 1000 * 20 * 2); // the words themselves, as UTF-16
        QCOMPARE(deleted.entriesComingIn(), 1000);
        deleted.undo(model);
        QCOMPARE(model.entryCount(), 1000);
        QCOMPARE(deleted.entriesComingIn(), 0);
        QVERIFY(deleted.memoryBytes() < holding / 4); // the rows alone, while the words are back

        EditStep pasted = EditStep::entriesPasted(0, 1000);
        const qsizetype rowsOnly = pasted.memoryBytes();
        QVERIFY(rowsOnly < holding / 4);
        pasted.undo(model);
        QCOMPARE(model.entryCount(), 0);
        QVERIFY(pasted.memoryBytes() > holding / 2);
    }

    void typingInOneWordIsOneStep()
    {
        DictionaryModel model;
        fill(model);
        EditStep first = EditStep::wordEdited(1, 2, QStringLiteral("nl2"));
        model.setCell(1, 2, QStringLiteral("h"));
        model.setCell(1, 2, QStringLiteral("ho"));
        QVERIFY(first.absorb(EditStep::wordEdited(1, 2, QStringLiteral("h"))));
        QVERIFY(!first.absorb(EditStep::wordEdited(1, 1, QStringLiteral("en5")))); // another word
        QVERIFY(!first.absorb(EditStep::entryAdded(1)));
        QVERIFY(!first.changesNothing(model));
        first.undo(model);
        QCOMPARE(model.cell(1, 2), QStringLiteral("nl2"));
        first.redo(model);
        QCOMPARE(model.cell(1, 2), QStringLiteral("ho"));
        model.setCell(1, 2, QStringLiteral("nl2"));
        QVERIFY(first.changesNothing(model));
    }

    void aStepThatNoLongerFits()
    {
        DictionaryModel model;
        fill(model);
        EditStep added = EditStep::entryAdded(5);
        EditStep sorted = EditStep::sorted({5, 4, 3, 2, 1, 0});
        EditStep word = EditStep::wordEdited(5, 2, QString());
        model.removeEntries({0}); // behind the steps' backs
        QVERIFY(!added.fits(model));
        QVERIFY(!sorted.fits(model));
        QVERIFY(!word.fits(model));
        model.removeLanguage(3);
        QVERIFY(!EditStep::languageAdded(2).fits(model)); // two languages: none can go
        QVERIFY(EditStep::languageRenamed(2, QString()).fits(model));
    }
};

WORDFOLIO_TEST(EditStepTests);
#include "EditStepTests.moc"
