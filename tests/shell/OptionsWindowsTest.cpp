// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "texts/InterfaceLanguage.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "texts/TextTables.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageBox.h"
#include "selftest/ui/frmTest.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmSelectFile.h"
#include "shell/ui/OptionsCommands.h"
#include "symbols/SymbolTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QMultiMap>
#include <QTabBar>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace {

// The access keys of the controls of window that can be reached now (shown, or on the tab on
// top), each with its caption: letter -> captions.
QMultiMap<QChar, QString> accessKeys(QWidget *window)
{
    QMultiMap<QChar, QString> keys;
    const auto add = [&keys](const QString &caption) {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption.at(i) != u'&')
                continue;
            if (caption.at(i + 1) == u'&') {
                ++i;
                continue;
            }
            keys.insert(caption.at(i + 1).toLower(), caption);
            return;
        }
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window) && !qobject_cast<QTabBar *>(button->parentWidget()))
            add(button->text());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && label->buddy())
            add(label->text());
    }
    for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    }
    return keys;
}

// The access keys of the visible actions of a menu or of the menu bar.
QMultiMap<QChar, QString> accessKeys(const QList<QAction *> &actions)
{
    QMultiMap<QChar, QString> keys;
    for (const QAction *action : actions) {
        const QString caption = action->text();
        if (!action->isVisible() || action->isSeparator())
            continue;
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption.at(i) != u'&')
                continue;
            if (caption.at(i + 1) != u'&') {
                keys.insert(caption.at(i + 1).toLower(), caption);
                break;
            }
            ++i;
        }
    }
    return keys;
}

// The letters of keys held by more than one caption, with those captions.
QStringList clashes(const QMultiMap<QChar, QString> &keys)
{
    QStringList found;
    for (const QChar key : keys.uniqueKeys()) {
        if (keys.count(key) > 1)
            found << QString(key) + u": "_qs + QStringList(keys.values(key)).join(u" / "_qs);
    }
    return found;
}

// A dictionary window with one entry, its first language box focused.
frmDictionary *windowWithEntry()
{
    Program::start();
    frmDictionary *window = Program::activeDictionary();
    window->wordBox(0)->setFocus();
    QTest::keyClick(window->wordBox(0), Qt::Key_Return);
    window->wordBox(1)->selectAll();
    return window;
}

QStringList captions(QMenu *menu)
{
    QStringList list;
    for (QAction *action : menu->actions()) {
        if (action->isVisible())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isChecked() ? "*" : ""));
    }
    return list;
}

} // namespace

class OptionsWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No two captions of the start-up dialog, nor of a tab of the options dialog with its tab
    // bar and buttons, share an access key, in either language.
    void accessKeysAreUniquePerWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Dutch") << 1;
    }

    void accessKeysAreUniquePerWindow()
    {
        QFETCH(int, language);
        setInterfaceLanguage(language);
        frmSelectFile start({u"/tmp/a.vcb"_qs});
        QStringList found = clashes(accessKeys(&start));
        frmOptions options;
        auto *tabs = options.findChild<QTabWidget *>(QStringLiteral("Tab1"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            for (const QString &clash : clashes(accessKeys(&options)))
                found << tabs->tabText(tab) + u" tab, "_qs + clash;
        }
        setInterfaceLanguage(0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_qs)));
    }

    // The same for the main window's menu bar and each of its menus, with a dictionary open so
    // that every menu is there.
    void menuAccessKeysAreUnique_data()
    {
        accessKeysAreUniquePerWindow_data();
    }

    void menuAccessKeysAreUnique()
    {
        QFETCH(int, language);
        Program::start();
        setInterfaceLanguage(language);
        MainWindow()->SetAPL();
        QMenuBar *bar = MainWindow()->menuBar();
        QStringList found = clashes(accessKeys(bar->actions()));
        for (QAction *top : bar->actions()) {
            if (top->menu() && top->isVisible()) {
                for (const QString &clash : clashes(accessKeys(top->menu()->actions())))
                    found << top->text() + u" menu, "_qs + clash;
            }
        }
        setInterfaceLanguage(0);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_qs)));
    }

    void init()
    {
        TestEnvironment::reset();
    }

    void cleanup()
    {
        QApplication::processEvents();
    }

    void ctrlLTypesIntoTheDictionaryAndNeverSaves()
    {
        frmDictionary *window = windowWithEntry();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        CurrentSymbolLanguage() = QStringLiteral("Duits");
        WordBox *box = window->wordBox(1);
        QCOMPARE(QApplication::focusWidget(), box);

        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        for (const char *name : {"mnuFile", "mnuEdit", "mnuView", "mnuDictionary", "mnuPlugIns", "mnuWindow"})
            QVERIFY2(!Program::menu(name)->menuAction()->isEnabled(), name);
        QVERIFY(Program::menu("mnuHelp")->menuAction()->isEnabled());
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("ß"));
        QCOMPARE(window->model()->cell(0, 1), QStringLiteral("ß")); // written through
        QVERIFY(FileDialog::requests().isEmpty());                   // Ctrl+S did not save
        QVERIFY(Program::menu("mnuFile")->menuAction()->isEnabled());

        // The page box takes no part.
        window->wordBox(0)->setFocus();
        QTest::keyClick(window->wordBox(0), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(Program::menu("mnuFile")->menuAction()->isEnabled());
    }

    void symbolsMenuTypesIntoTheLastWordBox()
    {
        frmDictionary *window = windowWithEntry();
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        CurrentSymbolLanguage() = QStringLiteral("Algemeen");
        window->wordBox(2)->setFocus();
        QTest::qWait(20); // the box selects its placeholder on getting the focus
        QTest::keyClicks(window->wordBox(2), QStringLiteral("caf"));
        QMenu *menu = Program::menu(QStringLiteral("mnuSymbols"));
        MainWindow()->toolbarButton(1, 14)->trigger();
        QTRY_VERIFY(menu->isVisible());
        const QStringList shown = captions(menu);
        QCOMPARE(shown.mid(0, 3), (QStringList{"Algemeen*", "-", "ä (Ctrl + a)"}));
        QCOMPARE(shown.mid(shown.size() - 2), (QStringList{"-", "&Edit symbols"}));
        QCOMPARE(shown.count("-"), 6);

        // Picking é types it into box 2 and makes Frans current.
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("é (Ctrl + e)")) {
                action->trigger();
                break;
            }
        }
        menu->hide();
        QCOMPARE(window->wordBox(2)->text(), QStringLiteral("café"));
        QCOMPARE(window->model()->cell(0, 2), QStringLiteral("café"));
        QCOMPARE(CurrentSymbolLanguage(), QStringLiteral("Frans"));
        // Typing goes on behind the symbol, even after the box has had the focus back.
        QTest::qWait(20);
        QTest::keyClicks(window->wordBox(2), QStringLiteral("s"));
        QCOMPARE(window->wordBox(2)->text(), QStringLiteral("cafés"));
    }

    // The test window's answer boxes take symbols from the keyboard and from the menu, which its
    // symbols button pops up at the button.
    void symbolsInTheTestWindow()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->model()->appendEntries({{"1", "big", "groß"}});
        UpdateEditCommands(*window);

        QString typed, picked;
        bool menuAtButton = false, saved = false;
        QObject::connect(MainWindow()->action(MenuEntry::SaveDictionary), &QAction::triggered, [&] { saved = true; });
        Dialogs::whenModal([&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            test->StartTesting();
            auto *box = test->findChild<QLineEdit *>(QStringLiteral("txtWord_1"));
            QSignalSpy answered(box, &QLineEdit::textEdited);
            // The menu types into the box that last had the focus, which a box only gets once its
            // window is active: wait for that instead of racing the window system.
            QVERIFY(QTest::qWaitForWindowActive(test));
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            CurrentSymbolLanguage() = QStringLiteral("Duits");
            QTest::keyClicks(box, QStringLiteral("gro"));
            QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
            typed = box->text();
            QVERIFY(answered.count() > 3);

            QMenu *menu = Program::menu(QStringLiteral("mnuSymbols"));
            test->symbolsButton()->click();
            QTRY_VERIFY(menu->isVisible());
            menuAtButton = menu->geometry().topLeft() == test->symbolsButton()->mapToGlobal(QPoint(0, 0));
            for (QAction *action : menu->actions()) {
                if (action->text() == QStringLiteral("é (Ctrl + e)")) {
                    action->trigger();
                    break;
                }
            }
            menu->hide();
            picked = box->text();

            MessageBox::queueAnswer(MessageBox::Answer::Yes);
            Dialogs::whenModal([](QWidget *results) { QTest::keyClick(results, Qt::Key_Escape); });
            test->close();
        });
        Program::trigger(QStringLiteral("mnuTest"));
        QCOMPARE(typed, QStringLiteral("groß"));
        QVERIFY(!saved);
        QVERIFY(menuAtButton);
        QCOMPARE(picked, QStringLiteral("großé"));
        QCOMPARE(CurrentSymbolLanguage(), QStringLiteral("Frans"));
        // The dictionary's own boxes were left alone.
        QCOMPARE(window->model()->cell(0, 2), QStringLiteral("groß"));
    }

    void optionsSwitchTheLanguageOfEveryWindow()
    {
        frmDictionary *window = windowWithEntry();
        App().mode = AppMode::Idle; // as with a dictionary opened from the command line
        QFont font(QStringLiteral("DejaVu Sans"), 14);
        font.setItalic(true);
        FontDialog::queueFont(font);
        Dialogs::whenModal([](QWidget *dialog) {
            QCOMPARE(dialog->findChild<QTabWidget *>("Tab1")->currentIndex(), 0);
            dialog->findChild<QRadioButton *>("optDutch")->setChecked(true);
            dialog->findChild<QPushButton *>("cmdFont")->click();
            dialog->findChild<QPushButton *>("cmdOk")->click();
        });
        Program::action(QStringLiteral("mnuOptions"))->trigger();
        // The word list takes the new font at once.
        QCOMPARE(window->list()->font().pointSize(), 14);
        QVERIFY(window->list()->font().italic());
        QCOMPARE(APL(), qint16(1));
        QCOMPARE(Settings::APL.text(), QStringLiteral("1"));
        QCOMPARE(Program::menu(QStringLiteral("mnuFile"))->title(), QStringLiteral("&Bestand"));
        QCOMPARE(MainWindow()->toolbarButton(0, 11)->toolTip(), QStringLiteral("Opties"));
        auto *link = window->findChild<QLabel *>("lblUitleg");
        QCOMPARE(link->text(), DictionaryTexts::record(1).lblUitleg);
        // The longer Dutch captions are shown whole, not cut off.
        QVERIFY(link->width() >= link->sizeHint().width());
        auto *helpPanel = MainWindow()->statusBar()->findChild<QLabel *>("Panel_3");
        QCOMPARE(helpPanel->text(), MainTexts::record(1).helpHint);
        QVERIFY(helpPanel->width() >= helpPanel->sizeHint().width());

        // The symbols menu's entry opens the options on the symbols tab; Cancel changes nothing.
        Dialogs::whenModal([](QWidget *dialog) {
            QCOMPARE(dialog->findChild<QTabWidget *>("Tab1")->currentIndex(), 5);
            dialog->findChild<QPushButton *>("cmdCancel")->click();
        });
        Program::action(QStringLiteral("mnuEditSymbols"))->trigger();
        QCOMPARE(APL(), qint16(1));
    }

    // The picture stored from an earlier run is laid out for the workspace the program starts
    // with, maximised or not, and is never repeated over it.
    void backgroundPictureAtStartUp()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = Program::writeFile(QStringLiteral("start.png"), {});
        QVERIFY(image.save(path));
        Settings::PicturePath.write(path);
        Settings::WindowState.write(QStringLiteral("2"));
        Program::start();
        QMdiArea *workspace = MainWindow()->mdiArea();
        QTRY_VERIFY(MainWindow()->isMaximized());
        QTRY_COMPARE(workspace->background().textureImage().size(), workspace->viewport()->size());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void optionsHideTheStatusBarAndToolbarsDialogHidesToolbars()
    {
        Program::start();
        Dialogs::whenModal([](QWidget *dialog) {
            dialog->findChild<QWidget *>("chkShowStatusbar")->setProperty("checked", false);
            dialog->findChild<QPushButton *>("cmdOk")->click();
        });
        Program::trigger(QStringLiteral("Toolbar_0_Options"));
        QVERIFY(!MainWindow()->statusBar()->isVisible());

        Dialogs::whenModal([](QWidget *dialog) {
            auto *list = dialog->findChild<QListWidget *>("lstToolbars");
            list->item(1)->setCheckState(Qt::Unchecked);
            dialog->findChild<QPushButton *>("cmdOk")->click();
        });
        Program::trigger(QStringLiteral("mnuToolbars"));
        QVERIFY(MainWindow()->toolbar(0)->isVisible());
        QVERIFY(!MainWindow()->toolbar(1)->isVisible());
        QCOMPARE(Settings::ShowToolbar1.text(), QStringLiteral("False"));
    }
};

WORDFOLIO_TEST(OptionsWindowsTest);
#include "OptionsWindowsTest.moc"
