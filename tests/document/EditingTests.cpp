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
#include "document/ui/LanguageCommands.h"
#include "document/ui/WordBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QMimeData>
#include <QTimer>
#include <QUndoStack>
#include <QContextMenuEvent>

namespace {

frmDictionary *dictionary(const QStringList &languages, const QList<QStringList> &entries)
{
    return Program::startWith(languages, entries);
}

QList<QStringList> twoLanguageEntries()
{
    return {{QStringLiteral("1"), QStringLiteral("a1"), QStringLiteral("b1")},
            {QStringLiteral("2"), QStringLiteral("a2"), QStringLiteral("b2")}};
}

QList<QStringList> fiveEntries()
{
    QList<QStringList> entries;
    for (int i = 1; i <= 5; ++i)
        entries.append({QString::number(i), QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i)});
    return entries;
}

// Answers the next input dialog with a name, or cancels it when name is empty.
void answerInput(const QString &name)
{
    Dialogs::whenModal([name](QWidget *dialog) {
        if (name.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("txtText"))->setText(name);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    });
}

void focusList(frmDictionary *window)
{
    window->list()->setFocus();
    QApplication::processEvents();
}

void selectRows(frmDictionary *window, const QList<int> &rows)
{
    window->list()->clearSelection();
    for (int row : rows) {
        window->list()->selectionModel()->setCurrentIndex(window->model()->index(row, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Clicks a column's header, which chooses it for the column commands, and closes the pop-up.
void chooseColumn(frmDictionary *window, int column)
{
    Q_EMIT window->list()->horizontalHeader()->sectionClicked(column);
    Program::menu(QStringLiteral("mnuColumn"))->close();
    MainWindow()->activateWindow();
    QApplication::processEvents();
}

const QString kSep = QStringLiteral("<-WF->Next<-WF->");

} // namespace

class ColumnCommandTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void addAfterTheChosenColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("firstEntry");

        QTest::newRow("page column") << 0 << QStringList{"Page", "N", "A", "B"} << QStringList{"1", "New Word", "a1", "b1"};
        QTest::newRow("first language") << 1 << QStringList{"Page", "A", "N", "B"} << QStringList{"1", "a1", "New Word", "b1"};
        QTest::newRow("last language") << 2 << QStringList{"Page", "A", "B", "N"} << QStringList{"1", "a1", "b1", "New Word"};
    }

    void addAfterTheChosenColumn()
    {
        QFETCH(int, column);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, firstEntry);
        frmDictionary *window = dictionary({QStringLiteral("A"), QStringLiteral("B")}, twoLanguageEntries());
        window->selectOnly(0);
        window->showEntry(0);
        chooseColumn(window, column);
        answerInput(QStringLiteral("N"));
        Program::trigger(QStringLiteral("mnuAddLanguage"));
        QCOMPARE(window->model()->headers(), headers);
        // The selected entry is selected in the new column as well.
        QCOMPARE(window->list()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(window->model()->entry(0), firstEntry);
        QCOMPARE(window->wordBox(3)->text(), firstEntry[3]); // the boxes follow the new columns
        QVERIFY(window->wordBox(3)->isVisibleTo(window));
        QVERIFY(Documents().active().changed);
        QVERIFY(MainWindow()->isEnabled());

        // Undo takes the language out again and the words go back under their headers.
        Program::trigger(QStringLiteral("Toolbar_1_Undo"));
        QCOMPARE(window->model()->headers(), QStringList({"Page", "A", "B"}));
        QCOMPARE(window->model()->entry(1), twoLanguageEntries()[1]);
    }

    void cancelledAddChangesNothing()
    {
        frmDictionary *window = dictionary({QStringLiteral("A"), QStringLiteral("B")}, twoLanguageEntries());
        window->record(EditStep::entryAdded(1));
        chooseColumn(window, 1);
        answerInput(QString());
        Program::trigger(QStringLiteral("mnuAddLanguage"));
        QCOMPARE(window->model()->columnCount(), 3);
        QVERIFY(!Documents().active().changed);
        QCOMPARE(window->history()->count(), 1);
        QCOMPARE(window->nextUndo()->kind(), EditStep::Kind::EntryAdded);
        QVERIFY(MainWindow()->isEnabled());
    }

    void renameAndLimits()
    {
        frmDictionary *window = dictionary({QStringLiteral("A"), QStringLiteral("B")}, twoLanguageEntries());
        chooseColumn(window, 2);
        answerInput(QStringLiteral("A")); // a name another column has is fine
        Program::trigger(QStringLiteral("mnuRenameLanguage"));
        QCOMPARE(window->model()->header(2), QStringLiteral("A"));
        Documents().active().changed = false;
        answerInput(QString());
        Program::trigger(QStringLiteral("mnuRenameLanguage"));
        QCOMPARE(window->model()->header(2), QStringLiteral("A"));
        QVERIFY(Documents().active().changed); // a cancelled rename marks it all the same

        // Two languages: no delete. Ten: no add, and the add-at-the-end commands do nothing.
        DeleteLanguage(*Program::activeDictionary());
        QCOMPARE(window->model()->columnCount(), 3);
        for (int i = 3; i <= 10; ++i)
            window->model()->addColumn(QStringLiteral("L%1").arg(i));
        Program::trigger(QStringLiteral("mnuAddLanguageMenu"));
        Program::trigger(QStringLiteral("Toolbar_1_AddLanguage"));
        QCOMPARE(window->model()->columnCount(), 11);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The menu key in a word box offers the commands of that box's column, so languages can be
    // renamed, removed and sorted without the mouse.
    void columnCommandsFromAWordBox()
    {
        frmDictionary *window = dictionary({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                           {{QStringLiteral("1"), QStringLiteral("a1"), QStringLiteral("b1"), QStringLiteral("c1")}});
        struct Offer { QStringList names; QStringList enabled; };
        auto offered = [window](int box) {
            Offer offer;
            QTimer::singleShot(0, [&offer] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction *action : menu->actions()) {
                    if (action->objectName().startsWith(QLatin1String("mnu"))) {
                        offer.names.append(action->objectName());
                        if (action->isEnabled())
                            offer.enabled.append(action->objectName());
                    }
                }
                menu->close();
            });
            WordBox *target = window->wordBox(box);
            target->setFocus();
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &key);
            return offer;
        };
        const QStringList all{QStringLiteral("mnuAddLanguage"), QStringLiteral("mnuRenameLanguage"),
                              QStringLiteral("mnuDeleteLanguage"), QStringLiteral("mnuSortAZ"), QStringLiteral("mnuSortZA")};
        const Offer language = offered(2);
        QCOMPARE(language.names, all);
        QCOMPARE(language.enabled, all);
        QCOMPARE(Editing().chosenColumn, 2);
        const Offer page = offered(0);
        QCOMPARE(page.enabled, (QStringList{QStringLiteral("mnuAddLanguage"), QStringLiteral("mnuSortAZ"),
                                            QStringLiteral("mnuSortZA")}));

        offered(2);
        answerInput(QStringLiteral("Bee"));
        Program::trigger(QStringLiteral("mnuRenameLanguage"));
        QCOMPARE(window->model()->header(2), QStringLiteral("Bee"));
    }

    void deleteAMiddleLanguageAndUndo()
    {
        frmDictionary *window = dictionary({"A", "B", "C"}, {{"1", "a1", "b1", "c1"}, {"2", "a2", "b2", "c2"}});
        window->selectOnly(1);
        window->showEntry(1);
        chooseColumn(window, 2);
        Program::trigger(QStringLiteral("mnuDeleteLanguage"));
        QCOMPARE(window->model()->headers(), QStringList({"Page", "A", "C"}));
        QCOMPARE(window->model()->entry(1), QStringList({"2", "a2", "c2"}));
        QCOMPARE(window->wordBox(2)->text(), QStringLiteral("c2"));
        QVERIFY(!window->wordBox(3)->isVisibleTo(window));

        focusList(window);
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->headers(), QStringList({"Page", "A", "B", "C"}));
        QCOMPARE(window->model()->entry(0), QStringList({"1", "a1", "b1", "c1"}));
        QCOMPARE(window->wordBox(2)->text(), QStringLiteral("b2"));
    }

    void sortComparesText()
    {
        frmDictionary *window = dictionary({"A", "B"}, {{"9", "x", "y"}, {"10", "p", "q"}, {"2", "m", "n"}});
        window->record(EditStep::entryAdded(2));
        window->showEntry(0); // the boxes show page 9
        chooseColumn(window, 0);
        Program::trigger(QStringLiteral("mnuSortAZ"));
        QStringList pages;
        for (int row = 0; row < 3; ++row)
            pages.append(window->model()->cell(row, 0));
        QCOMPARE(pages, QStringList({"10", "2", "9"}));
        QVERIFY(Documents().active().changed);
        QCOMPARE(window->nextUndo()->kind(), EditStep::Kind::Sorted);
        // The boxes still edit the entry they show.
        QCOMPARE(window->currentEntry(), 2);
        window->wordBox(1)->setText(QStringLiteral("z"));
        QCOMPARE(window->model()->entry(2), QStringList({"9", "z", "y"}));

        chooseColumn(window, 1);
        Program::trigger(QStringLiteral("mnuSortZA"));
        QCOMPARE(window->model()->cell(0, 1), QStringLiteral("z"));
        QCOMPARE(window->model()->cell(2, 1), QStringLiteral("m"));

        // Undo takes back both sorts and the word between them, and then the added entry is the
        // one its step was made for, wherever the sorts had moved it.
        for (int i = 0; i < 3; ++i)
            Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entries(), (QList<QStringList>{{"9", "x", "y"}, {"10", "p", "q"}, {"2", "m", "n"}}));
        QCOMPARE(window->currentEntry(), 0); // the boxes followed their entry back
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entries(), (QList<QStringList>{{"9", "x", "y"}, {"10", "p", "q"}}));
    }
};

// The focus is where it was after every command that opens a dialog or busies the window, so
// the next keys go on where the user typed.
class FocusTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void focusComesBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer"); // for the name dialog; empty cancels it
        QTest::addColumn<int>("column");     // the column header clicked first, -1 none
        QTest::addColumn<bool>("inList");    // the list has the focus instead of word box 1

        QTest::newRow("add language") << "mnuAddLanguageMenu" << "German" << -1 << false;
        QTest::newRow("add language, cancelled") << "mnuAddLanguageMenu" << "" << -1 << false;
        QTest::newRow("add language from the column") << "mnuAddLanguage" << "German" << 1 << false;
        QTest::newRow("delete language") << "mnuDeleteLanguage" << "" << 3 << false;
        QTest::newRow("rename language") << "mnuRenameLanguage" << "Engels" << 1 << false;
        QTest::newRow("rename language, cancelled") << "mnuRenameLanguage" << "" << 1 << false;
        QTest::newRow("save as, cancelled") << "mnuSaveDictionaryAs" << "" << -1 << false;
        QTest::newRow("save (Ctrl+S)") << "Ctrl+S" << "" << -1 << false;
        QTest::newRow("undo from the toolbar") << "Toolbar_1_Undo" << "" << -1 << false;
        // The column menu is reached by a click on a header, which must not leave the focus in
        // the list around it.
        QTest::newRow("rename after a header click") << "mnuRenameLanguage" << "Engels" << -2 << false;
        QTest::newRow("remove after a header click") << "mnuDeleteLanguage" << "" << -3 << false;
        QTest::newRow("properties, closed") << "mnuProperties" << "" << -1 << false;
        QTest::newRow("options, cancelled") << "mnuOptions" << "" << -1 << false;
        QTest::newRow("menu bar reached with Alt and left") << "menu bar" << "" << -1 << false;
        QTest::newRow("add language, list focused") << "mnuAddLanguageMenu" << "German" << -1 << true;
        QTest::newRow("save, list focused") << "Ctrl+S" << "" << -1 << true;
        QTest::newRow("undo from the toolbar, list focused") << "Toolbar_1_Undo" << "" << -1 << true;
    }

    void focusComesBack()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(int, column);
        QFETCH(bool, inList);
        frmDictionary *window = dictionary({"A", "B", "C"}, {{"1", "a1", "b1", "c1"}, {"2", "a2", "b2", "c2"}});
        Documents().active().path = Program::writeFile(QStringLiteral("words.vcb"), QByteArray());
        window->selectOnly(1);
        window->showEntry(1);
        if (column >= 0)
            chooseColumn(window, column);
        WordBox *box = window->wordBox(1);
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("ho"));
        if (column < -1) {
            QHeaderView *header = window->list()->horizontalHeader();
            const int section = -column;
            // Under a window system the press hands the focus to the list around the header
            // (which takes none) before the header sees it; the offscreen test click does not.
            window->list()->setFocus(Qt::MouseFocusReason);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
            QCOMPARE(Editing().chosenColumn, section);
            Program::menu(QStringLiteral("mnuColumn"))->close();
            MainWindow()->activateWindow();
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), box);
        }
        // The step the toolbar's Undo takes back: the last language, which busies the window.
        window->record(EditStep::languageAdded(3));
        QWidget *focused = box;
        if (inList) {
            focused = window->list();
            focusList(window);
        }

        if (command.startsWith(QLatin1String("mnuAddLanguage")) || command == QLatin1String("mnuRenameLanguage"))
            answerInput(answer);
        if (command == QLatin1String("mnuSaveDictionaryAs"))
            FileDialog::queueFileName(QString());
        if (command == QLatin1String("mnuProperties") || command == QLatin1String("mnuOptions"))
            Dialogs::whenModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        if (command == QLatin1String("Ctrl+S")) {
            QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
        } else if (command == QLatin1String("menu bar")) {
            // What the menu bar does when Alt gives it the keyboard and Esc hands it back.
            MainWindow()->menuBar()->setFocus(Qt::MenuBarFocusReason);
            focused->setFocus(Qt::MenuBarFocusReason);
        } else {
            Program::trigger(command);
        }
        // A window manager activates the main window again once a dialog has gone; the
        // offscreen platform leaves that to the program.
        if (!QApplication::activeWindow())
            MainWindow()->activateWindow();
        QApplication::processEvents();

        QCOMPARE(QApplication::focusWidget(), focused);
        if (inList)
            return;
        QTest::keyClicks(box, QStringLiteral("use"));
        QCOMPARE(box->text(), QStringLiteral("house"));
        QCOMPARE(window->model()->cell(1, 1), QStringLiteral("house"));
    }
};

class EntryCommandTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void deleteTwoAndUndo()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        focusList(window);
        selectRows(window, {1, 3});
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(QStringLiteral("mnuDelete"));
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("Delete"));
        QCOMPARE(MessageBox::shown().last().icon, MessageBox::Icon::Question);
        QCOMPARE(window->model()->entryCount(), 3);
        QCOMPARE(window->model()->cell(1, 0), QStringLiteral("3"));
        // The boxes show the last entry, and typing changes it.
        QCOMPARE(window->wordBox(1)->text(), QStringLiteral("a5"));
        window->wordBox(1)->setText(QStringLiteral("vijf"));
        QCOMPARE(window->model()->cell(2, 1), QStringLiteral("vijf"));
        QCOMPARE(QApplication::focusWidget(), window->list());

        // The word typed is a step of its own, taken back first; then the deleted entries.
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->cell(2, 1), QStringLiteral("a5"));
        QCOMPARE(window->model()->entryCount(), 3);
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entryCount(), 5);
        for (int row = 0; row < 5; ++row)
            QCOMPARE(window->model()->cell(row, 0), QString::number(row + 1));
        QCOMPARE(window->model()->cell(3, 2), QStringLiteral("b4"));
        QVERIFY(!MainWindow()->toolbarButton(1, 12)->isEnabled()); // used up
    }

    void afterADeleteTheBoxesKeepTheLastEntry()
    {
        // The list loses its focus row when scattered entries go; whichever way the focus comes
        // back to it afterwards, it must not make the first entry current.
        for (const Qt::FocusReason reason :
             {Qt::OtherFocusReason, Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
            TestEnvironment::reset();
            frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
            focusList(window);
            selectRows(window, {1, 3});
            MessageBox::queueAnswer(MessageBox::Answer::Yes);
            Program::trigger(QStringLiteral("mnuDelete"));
            window->wordBox(2)->setFocus();
            QApplication::processEvents();
            window->list()->setFocus(reason);
            QApplication::processEvents();
            QCOMPARE(window->currentEntry(), 2);
            QCOMPARE(window->wordBox(1)->text(), QStringLiteral("a5"));
            QCOMPARE(window->list()->currentIndex().row(), 2);
        }
    }

    void undoAndRedoKeepToTheEntryLimit()
    {
        QList<QStringList> many;
        for (int i = 0; i < 10000; ++i)
            many.append({QString::number(i), QStringLiteral("x"), QStringLiteral("y")});
        frmDictionary *window = dictionary({"A", "B"}, many);
        focusList(window);
        selectRows(window, {0, 1, 2, 3, 4});
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(QStringLiteral("mnuDelete"));
        Clipboard::setText(QStringLiteral("Wordfolio Data\r\n03\r\n") + QStringLiteral("p%1a%1b%1").arg(kSep).repeated(5));
        Program::trigger(QStringLiteral("mnuPaste"));
        QCOMPARE(window->model()->entryCount(), 10000);

        // The paste goes first, then the deleted entries come back to their places.
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entryCount(), 9995);
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entries(), many);
        Program::trigger(QStringLiteral("mnuRedo"));
        QCOMPARE(window->model()->cell(0, 0), QStringLiteral("5"));

        // A full list (filled past the history here, which no command does) refuses the paste
        // coming back; the step stays for when room has been made.
        window->model()->appendEntries(QList<QStringList>(5, QStringList{QStringLiteral("other")}));
        MessageBox::clearShown();
        Program::trigger(QStringLiteral("mnuRedo"));
        QCOMPARE(window->model()->entryCount(), 10000);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("You have reached the maximum of words."));
        QCOMPARE(window->nextRedo()->kind(), EditStep::Kind::EntriesPasted);
        window->model()->removeEntries({9995, 9996, 9997, 9998, 9999});
        Program::trigger(QStringLiteral("mnuRedo"));
        QCOMPARE(window->model()->entryCount(), 10000);
        QCOMPARE(window->model()->cell(9999, 1), QStringLiteral("a"));
        QVERIFY(!window->history()->canRedo());
    }

    // A selection of many separate runs keeps its rows when a language comes in (the new column
    // is left unselected to spare the time), and Delete still takes exactly those entries.
    void scatteredSelectionAcrossANewLanguage()
    {
        QList<QStringList> many;
        for (int i = 0; i < 2002; ++i)
            many.append({QString::number(i), QStringLiteral("x"), QStringLiteral("y")});
        frmDictionary *window = dictionary({"A", "B"}, many);
        focusList(window);
        QItemSelection every2nd;
        for (int row = 0; row < 2002; row += 2)
            every2nd.append(QItemSelectionRange(window->model()->index(row, 0), window->model()->index(row, 2)));
        window->list()->selectionModel()->select(every2nd, QItemSelectionModel::ClearAndSelect);
        window->list()->selectionModel()->setCurrentIndex(window->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        chooseColumn(window, 2);
        answerInput(QStringLiteral("C"));
        Program::trigger(QStringLiteral("mnuAddLanguage"));
        QCOMPARE(window->model()->columnCount(), 4);
        QCOMPARE(window->selectedRows().size(), 1001);
        focusList(window);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(QStringLiteral("mnuDelete"));
        QCOMPARE(window->model()->entryCount(), 1001);
        QCOMPARE(window->model()->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(window->model()->cell(1000, 0), QStringLiteral("2001"));
    }

    void answeringNoKeepsTheEntries()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        focusList(window);
        selectRows(window, {0});
        window->wordBox(1)->setFocus();
        MessageBox::queueAnswer(MessageBox::Answer::No);
        DeleteSelectedEntries(*Program::activeDictionary());
        QCOMPARE(window->model()->entryCount(), 5);
        QCOMPARE(QApplication::focusWidget(), window->list());
    }

    void addThenUndoTwice()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        window->addEntry();
        QCOMPARE(window->model()->entryCount(), 6);
        focusList(window);
        QVERIFY(Program::action(QStringLiteral("mnuUndo"))->isEnabled());
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entryCount(), 5);
        QVERIFY(!Program::action(QStringLiteral("mnuUndo"))->isEnabled());
        UndoLastChange(*Program::activeDictionary());
        QCOMPARE(window->model()->entryCount(), 5);
    }

    void cutInABoxRemovesOnlyTheSelection()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        window->selectOnly(0);
        window->showEntry(0);
        WordBox *box = window->wordBox(2);
        box->setFocus();
        QApplication::processEvents();
        box->setSelection(0, 1); // "b" of "b1"
        Program::trigger(QStringLiteral("mnuCut"));
        QCOMPARE(Clipboard::text(), QStringLiteral("b"));
        QCOMPARE(window->model()->cell(0, 2), QStringLiteral("1"));
        QCOMPARE(window->model()->entryCount(), 5);
    }

    void cutInTheListCopiesThenAsks()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        focusList(window);
        selectRows(window, {4});
        MessageBox::queueAnswer(MessageBox::Answer::No);
        Program::trigger(QStringLiteral("mnuCut"));
        QCOMPARE(Clipboard::text(), QStringLiteral("Wordfolio Data\r\n03\r\n5") + kSep + QStringLiteral("a5") + kSep
                                        + QStringLiteral("b5") + kSep);
        QCOMPARE(MessageBox::shown().last().text,
                 QStringLiteral("Are you sure you want to delete the selected item(s)?"));
        QCOMPARE(window->model()->entryCount(), 5);
    }

    void selectAllSelectsEveryEntry()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        window->showEntry(2);
        Program::trigger(QStringLiteral("mnuSelectAll"));
        QCOMPARE(window->list()->selectionModel()->selectedRows().size(), 5);
        QCOMPARE(window->currentEntry(), 2);
    }
};

class ClipboardTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void copyAndPasteBetweenDictionaries()
    {
        frmDictionary *source = dictionary({"A", "B"}, fiveEntries());
        focusList(source);
        selectRows(source, {3, 1});
        Program::trigger(QStringLiteral("mnuCopy"));
        const QString expected = QStringLiteral("Wordfolio Data\r\n03\r\n2") + kSep + "a2" + kSep + "b2" + kSep + "4"
                                 + kSep + "a4" + kSep + "b4" + kSep;
        QCOMPARE(Clipboard::text(), expected);

        Program::trigger(QStringLiteral("mnuNewDictionary"));
        frmDictionary *target = Program::activeDictionary();
        focusList(target);
        Program::trigger(QStringLiteral("mnuPaste"));
        QCOMPARE(target->model()->entryCount(), 2);
        QCOMPARE(target->model()->entry(1), QStringList({"4", "a4", "b4"}));
        QVERIFY(Documents().slot(target->slot()).changed);

        // Another number of languages: refused.
        target->model()->addColumn(QStringLiteral("C"));
        MessageBox::clearShown();
        Program::trigger(QStringLiteral("mnuPaste"));
        QCOMPARE(target->model()->entryCount(), 2);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("The number of languages in this file doesn't match the number of languages in"));
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Wordfolio"));

        // Entries pasted while a box has the focus: nothing happens.
        target->wordBox(1)->setFocus();
        QApplication::processEvents();
        const QString before = target->wordBox(1)->text();
        PasteWords(*Program::activeDictionary());
        QCOMPARE(target->wordBox(1)->text(), before);
    }

    void pasteStopsAtTheLimit()
    {
        QList<QStringList> many;
        for (int i = 0; i < 9998; ++i)
            many.append({QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("y")});
        frmDictionary *window = dictionary({"A", "B"}, many);
        Clipboard::setText(QStringLiteral("Wordfolio Data\r\n03\r\n") + QStringLiteral("1%1a%1b%1").arg(kSep).repeated(3));
        focusList(window);
        MessageBox::clearShown();
        PasteWords(*Program::activeDictionary());
        QCOMPARE(window->model()->entryCount(), 10000);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("You have reached the maximum of words."));
        QVERIFY(MainWindow()->panelText(2).isEmpty());
    }

    void pasteFollowsTheFocusAndTheClipboard_data()
    {
        QTest::addColumn<int>("focus"); // -1 the list, else the entry box of that index
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("boxText"); // the focused box's text after the paste

        const QString entries = QStringLiteral("Wordfolio Data\r\n03\r\n6") + kSep + "a6" + kSep + "b6" + kSep;
        const QString broken = QStringLiteral("pp\tl\r\ne\n");
        QTest::newRow("list, entries") << -1 << entries << 6 << QString();
        QTest::newRow("list, plain text") << -1 << QStringLiteral("pple") << 5 << QString();
        QTest::newRow("list, line breaks") << -1 << broken << 5 << QString();
        QTest::newRow("list, empty") << -1 << QString() << 5 << QString();
        QTest::newRow("word box, entries") << 1 << entries << 5 << QStringLiteral("a2");
        QTest::newRow("word box, plain text") << 1 << QStringLiteral("pple") << 5 << QStringLiteral("a2pple");
        QTest::newRow("word box, line breaks") << 1 << broken << 5 << QStringLiteral("a2pp l e");
        QTest::newRow("word box, empty") << 1 << QString() << 5 << QStringLiteral("a2");
        QTest::newRow("page box, entries") << 0 << entries << 5 << QStringLiteral("2");
        QTest::newRow("page box, plain text") << 0 << QStringLiteral("pple") << 5 << QStringLiteral("2pple");
        QTest::newRow("page box, empty") << 0 << QString() << 5 << QStringLiteral("2");
    }

    void pasteFollowsTheFocusAndTheClipboard()
    {
        QFETCH(int, focus);
        QFETCH(QString, clipboard);
        QFETCH(int, entries);
        QFETCH(QString, boxText);
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        window->selectOnly(1);
        window->showEntry(1);
        // The Edit menu opened while the clipboard was empty must not keep Paste away later.
        Clipboard::clear();
        Q_EMIT Program::menu(QStringLiteral("mnuEdit"))->aboutToShow();
        if (!clipboard.isEmpty())
            Clipboard::setText(clipboard);
        QCOMPARE(Program::action(QStringLiteral("mnuPaste"))->isEnabled(), !clipboard.isEmpty());

        QWidget *target = focus < 0 ? static_cast<QWidget *>(window->list()) : window->wordBox(focus);
        target->setFocus();
        QApplication::processEvents();
        if (focus >= 0)
            window->wordBox(focus)->end(false); // paste behind the text
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window->model()->entryCount(), entries);
        if (focus >= 0) {
            QCOMPARE(window->wordBox(focus)->text(), boxText);
            QCOMPARE(window->model()->cell(1, focus), boxText);
        }
        const QString before = focus == 0 ? QStringLiteral("2") : QStringLiteral("a2");
        QCOMPARE(Documents().active().changed, entries != 5 || (focus >= 0 && boxText != before));

        // Shift+Insert and the box's own menu go the same way.
        if (focus >= 0) {
            window->wordBox(focus)->setText(before);
            window->wordBox(focus)->end(false);
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(window->wordBox(focus)->text(), boxText);
            window->wordBox(focus)->setText(before);
            window->wordBox(focus)->end(false);
            QTimer::singleShot(0, [] {
                QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                for (QAction *action : menu->actions()) {
                    if (action->text().startsWith(QLineEdit::tr("&Paste")))
                        action->trigger();
                }
                menu->close();
            });
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(target, &menuEvent);
            QCOMPARE(window->wordBox(focus)->text(), boxText);
        }
    }

    void ordinaryTextGoesIntoTheBox()
    {
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        window->selectOnly(1);
        window->showEntry(1);
        WordBox *box = window->wordBox(1);
        box->setFocus();
        QApplication::processEvents();
        box->setSelection(1, 1); // the "2" of "a2"
        Clipboard::setText(QStringLiteral("pple"));
        Program::trigger(QStringLiteral("mnuPaste"));
        QCOMPARE(box->text(), QStringLiteral("apple"));
        QCOMPARE(window->model()->cell(1, 1), QStringLiteral("apple"));
    }

    void droppedTextBecomesOneLine()
    {
        // A drop goes straight to the box, past the paste command: the word still gets one line.
        frmDictionary *window = dictionary({"A", "B"}, fiveEntries());
        window->selectOnly(1);
        window->showEntry(1);
        WordBox *box = window->wordBox(1);
        box->setFocus();
        box->setCursorPosition(box->text().size());
        QMimeData data;
        data.setText(QStringLiteral(" and\r\nmore\tthings\n"));
        const QPointF end(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QCOMPARE(box->text(), QStringLiteral("a2 and more things"));
        QCOMPARE(window->model()->cell(1, 1), QStringLiteral("a2 and more things"));
    }

    void copyForOtherPrograms()
    {
        frmDictionary *window = dictionary({"A", "B"}, {{"7", "a", "b"}, {"8", "c\td", ""}});
        focusList(window);
        selectRows(window, {0});
        Program::trigger(QStringLiteral("mnuCopySpecial"));
        QCOMPARE(Clipboard::text(), QStringLiteral("7\ta\tb\r\n"));
        Program::trigger(QStringLiteral("mnuSelectAll"));
        CopyWordsAsText(*Program::activeDictionary());
        QCOMPARE(Clipboard::text(), QStringLiteral("7\ta\tb\r\n8\tc\td\t\r\n"));

        // An entry box with nothing selected: Copy leaves the clipboard alone, this empties it.
        window->wordBox(1)->setFocus();
        QApplication::processEvents();
        window->wordBox(1)->deselect();
        CopyWords(*Program::activeDictionary());
        QCOMPARE(Clipboard::text(), QStringLiteral("7\ta\tb\r\n8\tc\td\t\r\n"));
        CopyWordsAsText(*Program::activeDictionary());
        QVERIFY(Clipboard::text().isEmpty());
    }

    void tooLargeToCopy()
    {
        QStringList languages;
        for (int i = 1; i <= 10; ++i)
            languages.append(QStringLiteral("L%1").arg(i));
        QList<QStringList> entries(10000, QStringList(11, QStringLiteral("w")));
        frmDictionary *window = dictionary(languages, entries);
        Clipboard::setText(QStringLiteral("kept"));
        focusList(window);
        Program::trigger(QStringLiteral("mnuSelectAll"));
        Program::trigger(QStringLiteral("mnuCopy"));
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("Too large to copy."));
        QCOMPARE(Clipboard::text(), QStringLiteral("kept"));
        // Copy for other programs takes them all.
        CopyWordsAsText(*Program::activeDictionary());
        QCOMPARE(Clipboard::text().count(QStringLiteral("\r\n")), 10000);
    }
};

WORDFOLIO_TEST(ColumnCommandTests);
WORDFOLIO_TEST(FocusTests);
WORDFOLIO_TEST(EntryCommandTests);
WORDFOLIO_TEST(ClipboardTests);
#include "EditingTests.moc"
