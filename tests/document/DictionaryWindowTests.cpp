// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "document/EntryRowLayout.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "texts/InterfaceLanguage.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

namespace {

// A window with the given entries; each entry is page and words.
frmDictionary *windowWith(const QList<QStringList> &entries)
{
    Program::start();
    frmDictionary *window = Program::activeDictionary();
    window->model()->appendEntries(entries);
    return window;
}

QList<QStringList> numbered(int count)
{
    QList<QStringList> entries;
    for (int i = 1; i <= count; ++i)
        entries.append({QString::number(i), QStringLiteral("w%1").arg(i), QStringLiteral("v%1").arg(i)});
    return entries;
}

} // namespace

class DictionaryWindowTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void newDictionaryAndEnterAddsAnEntry()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        QCOMPARE(window->caption(), QStringLiteral("Dictionary1"));
        QCOMPARE(window->model()->headers(),
                 QStringList({QStringLiteral("Page"), QStringLiteral("Language1"), QStringLiteral("Language2")}));
        QCOMPARE(window->model()->tag(0), QStringLiteral("Page"));
        QVERIFY(!Documents().active().changed);

        window->wordBox(0)->setFocus();
        QTest::keyClick(window->wordBox(0), Qt::Key_Return);
        QCOMPARE(window->model()->entryCount(), 1);
        QCOMPARE(window->model()->entry(0),
                 QStringList({QStringLiteral("1"), QStringLiteral("New Word"), QStringLiteral("New Word")}));
        QCOMPARE(QApplication::focusWidget(), window->wordBox(1));
        QCOMPARE(window->wordBox(1)->selectedText(), QStringLiteral("New Word"));
        QVERIFY(Documents().active().changed);
        QCOMPARE(window->history()->count(), 1);
        QCOMPARE(window->nextUndo()->kind(), EditStep::Kind::EntryAdded);

        // Typing replaces the placeholder and writes through to the entry.
        QTest::keyClicks(window->wordBox(1), QStringLiteral("hond"));
        QCOMPARE(window->model()->cell(0, 1), QStringLiteral("hond"));
    }

    void appendAndInsert()
    {
        frmDictionary *window = windowWith(numbered(5));
        window->model()->setCell(4, 0, QStringLiteral("12"));
        // Append takes the last entry's page, whichever entry is selected.
        window->selectOnly(0);
        window->addEntry();
        QCOMPARE(window->model()->entryCount(), 6);
        QCOMPARE(window->model()->cell(5, 0), QStringLiteral("12"));
        QCOMPARE(window->selectedEntry(), 5);

        // Insert at the third entry: it takes that entry's page and pushes it down.
        window->insertBox()->setChecked(true);
        window->selectOnly(2);
        window->addEntry();
        QCOMPARE(window->model()->entryCount(), 7);
        QCOMPARE(window->model()->entry(2),
                 QStringList({QStringLiteral("3"), QStringLiteral("New Word"), QStringLiteral("New Word")}));
        QCOMPARE(window->model()->cell(3, 1), QStringLiteral("w3"));
        QCOMPARE(window->selectedEntry(), 2);
        QCOMPARE(window->currentEntry(), 2);

        // Insert with nothing selected adds nothing.
        window->list()->clearSelection();
        MessageBox::clearShown();
        window->addEntry();
        QCOMPARE(window->model()->entryCount(), 7);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("Nothing selected."));
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Information);
        QCOMPARE(window->list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    void entryLimit()
    {
        frmDictionary *window = windowWith(numbered(9999));
        window->addEntry();
        QCOMPARE(window->model()->entryCount(), 10000);
        MessageBox::clearShown();
        window->addEntry();
        QCOMPARE(window->model()->entryCount(), 10000);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("You have reached the maximum of words."));
    }

    void keysInTheEntryBoxes()
    {
        frmDictionary *window = windowWith(numbered(5));
        window->selectOnly(0);
        window->showEntry(0);
        WordBox *page = window->wordBox(0);
        page->setFocus();
        page->clear();
        QTest::keyClicks(page, QStringLiteral("1x2a!"));
        QCOMPARE(page->text(), QStringLiteral("12"));
        QCOMPARE(window->model()->cell(0, 0), QStringLiteral("12"));

        WordBox *word = window->wordBox(2);
        word->setFocus();
        QTest::keyClick(word, Qt::Key_Up); // on the first entry: nothing
        QCOMPARE(window->selectedEntry(), 0);
        window->selectOnly(4);
        window->showEntry(4);
        QTest::keyClick(word, Qt::Key_Up);
        QCOMPARE(window->selectedEntry(), 3);
        QCOMPARE(word->text(), QStringLiteral("v4"));
        QCOMPARE(word->selectedText(), QStringLiteral("v4"));
        QCOMPARE(QApplication::focusWidget(), word);
        QTest::keyClick(word, Qt::Key_Down);
        QTest::keyClick(word, Qt::Key_Down); // the last entry: swallowed
        QCOMPARE(window->selectedEntry(), 4);
        // Walking does not change the dictionary.
        QCOMPARE(window->model()->cell(3, 2), QStringLiteral("v4"));
    }

    void editsGoToTheWindowsOwnEntry()
    {
        frmDictionary *first = windowWith(numbered(3));
        first->selectOnly(2);
        first->showEntry(2);
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        frmDictionary *second = Program::activeDictionary();
        QVERIFY(second != first);
        second->model()->appendEntries(numbered(3));
        second->selectOnly(0);
        second->showEntry(0);
        // Typing in the first window's box changes its own current entry, not the second's.
        first->wordBox(1)->setText(QStringLiteral("kat"));
        QCOMPARE(first->model()->cell(2, 1), QStringLiteral("kat"));
        QCOMPARE(second->model()->cell(0, 1), QStringLiteral("w1"));
    }

    void columnHeaderMenu_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("remove");

        QTest::newRow("page column") << 3 << 0 << true << false << false;
        QTest::newRow("two languages") << 2 << 1 << true << true << false;
        QTest::newRow("three languages") << 3 << 2 << true << true << true;
        QTest::newRow("ten languages") << 10 << 10 << false << true << true;
    }

    void columnHeaderMenu()
    {
        QFETCH(int, languages);
        QFETCH(int, column);
        QFETCH(bool, add);
        QFETCH(bool, rename);
        QFETCH(bool, remove);
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        for (int i = 3; i <= languages; ++i)
            window->model()->addColumn(QStringLiteral("L%1").arg(i));
        window->list()->horizontalHeader()->sectionClicked(column);
        QCOMPARE(Program::action(QStringLiteral("mnuAddLanguage"))->isEnabled(), add);
        QCOMPARE(Program::action(QStringLiteral("mnuRenameLanguage"))->isEnabled(), rename);
        QCOMPARE(Program::action(QStringLiteral("mnuDeleteLanguage"))->isEnabled(), remove);
        QVERIFY(Program::action(QStringLiteral("mnuSortAZ"))->isEnabled());
        QMenu *menu = Program::menu(QStringLiteral("mnuColumn"));
        QVERIFY(menu->isVisible());
        menu->close();
        QCOMPARE(Editing().chosenColumn, column);
    }

    void closingAsksAboutChanges()
    {
        frmMain *main = Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        MessageBox::queueAnswer(MessageBox::Answer::Cancel);
        QVERIFY(!window->close());
        QCOMPARE(main->dictionaries().size(), 1);
        QCOMPARE(window->model()->entryCount(), 1);
        QVERIFY(Documents().slot(window->slot()).changed);

        MessageBox::queueAnswer(MessageBox::Answer::No);
        QVERIFY(window->close());
        QApplication::processEvents();
        QCOMPARE(main->dictionaries().size(), 0);
        QCOMPARE(Documents().OpenCount(), 0);
        QVERIFY(FileDialog::requests().isEmpty()); // nothing was saved
    }

    void everyControlHasAName()
    {
        frmMain *main = Program::start();
        frmDictionary *window = Program::activeDictionary();
        QApplication::processEvents();
        const auto unnamed = [](QWidget *top) {
            QStringList missing;
            for (QWidget *w : top->findChildren<QWidget *>()) {
                const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                                     || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QComboBox *>(w)
                                     || qobject_cast<QProgressBar *>(w);
                if (!control || !w->isVisibleTo(top) || qobject_cast<QHeaderView *>(w))
                    continue;
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
                if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                    missing.append(w->objectName() + QLatin1Char(':') + QLatin1String(w->metaObject()->className()));
            }
            return missing;
        };
        QCOMPARE(unnamed(main), QStringList());

        // Word boxes are named by their languages, and follow a rename and a switch of language.
        QCOMPARE(window->wordBox(0)->accessibleName(), QStringLiteral("Page"));
        QCOMPARE(window->wordBox(2)->accessibleName(), QStringLiteral("Language2"));
        window->model()->setHeader(2, QStringLiteral("Dutch"));
        QCOMPARE(window->wordBox(2)->accessibleName(), QStringLiteral("Dutch"));
        window->model()->addColumn(QStringLiteral("German"));
        QCOMPARE(window->wordBox(3)->accessibleName(), QStringLiteral("German"));
        setInterfaceLanguage(1);
        window->SetAPL();
        QCOMPARE(window->wordBox(0)->accessibleName(), QStringLiteral("Pag."));
        QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->accessibleName(),
                 QStringLiteral("Nieuw woord toevoegen"));
        main->SetAPL();
        QCOMPARE(unnamed(main), QStringList());
        setInterfaceLanguage(0);
    }

    void windowLayout()
    {
        // Maximised and normal: the list reaches the bottom of the window's inner area, the
        // boxes sit below the frame's caption, and the status label stays out of sight.
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        for (const bool maximised : {true, false}) {
            if (maximised)
                window->showMaximized();
            else
                window->showNormal();
            QApplication::processEvents();
            const QWidget *inner = window->widget();
            QCOMPARE(window->list()->geometry().bottom(), inner->height() - 1);
            QCOMPARE(window->list()->width(), inner->width());
            const auto *frame = window->findChild<QGroupBox *>(QStringLiteral("fraWords"));
            QVERIFY(window->wordBox(1)->y() >= frame->contentsRect().top());
            QVERIFY(!window->statusLabel()->isVisible());
        }
        window->setBusy(true);
        QVERIFY(window->statusLabel()->isVisible());
        window->setBusy(false);
        QVERIFY(!window->statusLabel()->isVisible());
    }

    void entryRowLayout()
    {
        // 8000 twips inside, three columns: each word box (8000 - 1050) / 2 = 3475 wide.
        const EntryRowLayout three = EntryRowLayout::compute(8000, 3);
        QCOMPARE(three.wordBoxes.size(), 2);
        QCOMPARE(three.wordBoxes[0].left, 600.0);
        QCOMPARE(three.wordBoxes[0].width, 3475.0);
        QCOMPARE(three.wordBoxes[1].left, 4075.0);
        QCOMPARE(three.addButtonLeft, 7580.0);
        QCOMPARE(three.pageBox.left, 50.0);
        QCOMPARE(three.pageBox.width, 530.0);
        QCOMPARE(EntryRowLayout::compute(8000, 11).wordBoxes.size(), 10);
        QVERIFY(EntryRowLayout::compute(8000, 1).wordBoxes.isEmpty());
    }
};

WORDFOLIO_TEST(DictionaryWindowTests);
#include "DictionaryWindowTests.moc"
