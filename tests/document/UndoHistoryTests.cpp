// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "document/ui/EntryCommands.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace {

frmDictionary *dictionary(const QStringList &languages, const QList<QStringList> &entries)
{
    return Program::startWith(languages, entries);
}

QList<QStringList> numbered(int count)
{
    QList<QStringList> entries;
    for (int i = 1; i <= count; ++i)
        entries.append({QString::number(i), QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i),
                        QStringLiteral("c%1").arg(i)});
    return entries;
}

struct Snapshot {
    QStringList headers;
    QList<QStringList> entries;
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

Snapshot snapshot(const frmDictionary *window)
{
    return {window->model()->headers(), window->model()->entries()};
}

char *toString(const Snapshot &s)
{
    QStringList lines{s.headers.join(QLatin1Char('|'))};
    for (const QStringList &entry : s.entries)
        lines.append(entry.join(QLatin1Char('|')));
    return qstrdup(qPrintable(lines.join(QLatin1Char('\n'))));
}

void answerInput(const QString &name)
{
    Dialogs::whenModal([name](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("txtText"))->setText(name);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
}

void chooseColumn(frmDictionary *window, int column)
{
    Q_EMIT window->list()->horizontalHeader()->sectionClicked(column);
    Program::menu(QStringLiteral("mnuColumn"))->close();
    MainWindow()->activateWindow();
    QApplication::processEvents();
}

// Types text over the whole word in an entry box of the entry shown, as a user does.
void typeOver(frmDictionary *window, int row, int box, const QString &text)
{
    window->selectOnly(row);
    WordBox *target = window->wordBox(box);
    target->setFocus();
    QApplication::processEvents();
    target->selectAll();
    QTest::keyClicks(target, text);
}

const QString kSep = QStringLiteral("<-WF->Next<-WF->");

} // namespace

class UndoHistoryTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    // Every kind of change through its own command, then all of them undone and redone: each
    // step must bring back exactly the dictionary of the step before.
    void everyChangeIsUndoneAndRedoneInTurn()
    {
        frmDictionary *window = dictionary({"A", "B", "C"}, numbered(5));
        QList<Snapshot> states{snapshot(window)};
        const auto done = [&] { states.append(snapshot(window)); };

        typeOver(window, 1, 1, QStringLiteral("huis"));
        done();
        typeOver(window, 1, 2, QStringLiteral("house"));
        done();
        window->addEntry();
        done();
        Clipboard::setText(QStringLiteral("Wordfolio Data\r\n04\r\n") + QStringLiteral("7%1p%1q%1r%1").arg(kSep).repeated(2));
        window->list()->setFocus();
        QApplication::processEvents();
        Program::trigger(QStringLiteral("mnuPaste"));
        done();
        chooseColumn(window, 1);
        Program::trigger(QStringLiteral("mnuSortZA"));
        done();
        window->list()->setFocus();
        window->list()->clearSelection();
        for (int row : {0, 2})
            window->list()->selectionModel()->select(window->model()->index(row, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        window->list()->selectionModel()->setCurrentIndex(window->model()->index(2, 0), QItemSelectionModel::NoUpdate);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(QStringLiteral("mnuDelete"));
        done();
        chooseColumn(window, 2);
        answerInput(QStringLiteral("Bee"));
        Program::trigger(QStringLiteral("mnuRenameLanguage"));
        done();
        chooseColumn(window, 3);
        Program::trigger(QStringLiteral("mnuDeleteLanguage"));
        done();
        answerInput(QStringLiteral("D"));
        Program::trigger(QStringLiteral("mnuAddLanguageMenu"));
        done();
        QCOMPARE(window->history()->count(), states.size() - 1);
        for (qsizetype i = 1; i < states.size(); ++i)
            QVERIFY2(!(states.at(i) == states.at(i - 1)), qPrintable(QString::number(i)));

        Documents().active().changed = false;
        for (qsizetype i = states.size() - 2; i >= 0; --i) {
            QVERIFY(Program::action(QStringLiteral("mnuUndo"))->isEnabled());
            Program::trigger(QStringLiteral("mnuUndo"));
            QCOMPARE(snapshot(window), states.at(i));
        }
        QVERIFY(!Program::action(QStringLiteral("mnuUndo"))->isEnabled());
        QVERIFY(!MainWindow()->toolbarButton(1, 12)->isEnabled());
        QVERIFY(Documents().active().changed);
        for (qsizetype i = 1; i < states.size(); ++i) {
            QVERIFY(Program::action(QStringLiteral("mnuRedo"))->isEnabled());
            Program::trigger(QStringLiteral("mnuRedo"));
            QCOMPARE(snapshot(window), states.at(i));
        }
        QVERIFY(!Program::action(QStringLiteral("mnuRedo"))->isEnabled());
        QCOMPARE(window->model()->columnCount(), 4);
        QCOMPARE(window->wordBox(3)->isVisibleTo(window), true); // the boxes follow the languages
    }

    // Typing in one box is one step, undone with the keys in the box itself; moving on to
    // another box or entry starts the next step.
    void typingIsUndoneWithTheKeysInTheBox()
    {
        frmDictionary *window = dictionary({"A", "B", "C"}, numbered(3));
        QCOMPARE(Program::action(QStringLiteral("mnuRedo"))->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
        typeOver(window, 0, 1, QStringLiteral("huis"));
        WordBox *box = window->wordBox(1);
        QTest::keyClicks(box, QStringLiteral("je"));
        QCOMPARE(window->history()->count(), 1);
        QTest::keyClick(box, Qt::Key_Down); // the next entry, in the same box
        QTest::keyClicks(box, QStringLiteral("boom"));
        QCOMPARE(window->history()->count(), 2);
        QCOMPARE(window->model()->cell(1, 1), QStringLiteral("boom"));

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->model()->cell(1, 1), QStringLiteral("a2"));
        QCOMPARE(box->text(), QStringLiteral("a2"));
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        // The word that changed back is the one shown, in the entry it belongs to.
        QCOMPARE(window->currentEntry(), 0);
        QCOMPARE(window->selectedEntry(), 0);
        QCOMPARE(box->text(), QStringLiteral("a1"));
        QCOMPARE(window->model()->cell(0, 1), QStringLiteral("a1"));
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("huisje"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->model()->cell(1, 1), QStringLiteral("boom"));
        QVERIFY(!window->history()->canRedo());

        // Undone, then typed anew: what was undone cannot come back over it.
        Program::trigger(QStringLiteral("mnuUndo"));
        typeOver(window, 2, 2, QStringLiteral("x"));
        QVERIFY(!window->history()->canRedo());
        QCOMPARE(window->history()->count(), 2);
        // Typed and taken back by hand: no step is left of it.
        QTest::keyClick(window->wordBox(2), Qt::Key_Backspace);
        QTest::keyClicks(window->wordBox(2), QStringLiteral("b3"));
        QCOMPARE(window->model()->cell(2, 2), QStringLiteral("b3"));
        QCOMPARE(window->history()->count(), 1);

        // The box's own menu undoes through the history as well.
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QLineEdit::tr("&Undo"))) {
                    QVERIFY(action->isEnabled());
                    action->trigger();
                }
            }
            menu->close();
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(window->wordBox(2), &menuKey);
        QCOMPARE(window->model()->cell(0, 1), QStringLiteral("a1"));
        QVERIFY(!window->history()->canUndo());
    }

    void historyKeepsTheLastHundredSteps()
    {
        frmDictionary *window = dictionary({"A", "B"}, numbered(105));
        for (int row = 0; row < 105; ++row) {
            window->showEntry(row);
            window->wordBox(1)->setText(QStringLiteral("edited"));
        }
        QCOMPARE(window->history()->count(), frmDictionary::HistorySteps);
        while (window->history()->canUndo())
            UndoLastChange(*window);
        QCOMPARE(window->model()->cell(4, 1), QStringLiteral("edited"));
        QCOMPARE(window->model()->cell(5, 1), QStringLiteral("a6"));
        QCOMPARE(window->model()->cell(104, 1), QStringLiteral("a105"));
    }

    // Each window has its own history, and Undo follows the window it would act on.
    void eachWindowItsOwnHistory()
    {
        frmDictionary *first = dictionary({"A", "B"}, numbered(2));
        first->addEntry();
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        frmDictionary *second = Program::activeDictionary();
        QVERIFY(second != first);
        second->wordBox(1)->setFocus();
        QApplication::processEvents();
        QVERIFY(!Program::action(QStringLiteral("mnuUndo"))->isEnabled());
        MainWindow()->mdiArea()->setActiveSubWindow(first);
        QApplication::processEvents();
        QVERIFY(Program::action(QStringLiteral("mnuUndo"))->isEnabled());
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(first->model()->entryCount(), 2);
        QCOMPARE(second->history()->count(), 0);
    }
};

WORDFOLIO_TEST(UndoHistoryTests);
#include "UndoHistoryTests.moc"
