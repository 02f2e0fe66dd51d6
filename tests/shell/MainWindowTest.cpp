// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/VcbFormat.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "texts/InterfaceLanguage.h"
#include "platform/ProgramLauncher.h"
#include "platform/Settings.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "shell/ui/frmMain.h"

#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QContextMenuEvent>
#include <QScreen>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace {

bool enabled(const char *name)
{
    return Program::action(QString::fromLatin1(name))->isEnabled();
}

bool button(int toolbar, int number)
{
    return MainWindow()->toolbarButton(toolbar, number)->isEnabled();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void menusAndToolbarsAsBuilt()
    {
        frmMain *main = Program::start({QStringLiteral("missing.vcb")});
        MessageBox::clearShown();
        QVERIFY(main);
        // No dictionary: Edit, Dictionary and Window hidden; document commands disabled.
        for (const char *hidden : {"mnuEdit", "mnuDictionary", "mnuWindow", "mnuPlugIns", "mnuBar2",
                                   "mnuRecentFiles_0", "mnuRecentFiles_4"})
            QVERIFY2(!Program::action(QString::fromLatin1(hidden))->isVisible(), hidden);
        for (const char *off : {"mnuCloseDictionary", "mnuDeleteDictionary", "mnuSaveDictionary",
                                "mnuSaveDictionaryAs", "mnuImportDictionary", "mnuPrint", "mnuProperties"})
            QVERIFY2(!enabled(off), off);
        QVERIFY(enabled("mnuNewDictionary") && enabled("mnuOpenDictionary") && enabled("mnuExit"));
        // Button numbers count the separators.
        QVERIFY(!main->toolbarButton(0, 1) && !main->toolbarButton(0, 5) && !main->toolbarButton(0, 10)
                && !main->toolbarButton(1, 13));
        QCOMPARE(main->toolbarButton(0, 13)->toolTip(), QStringLiteral("Help topics"));
        QCOMPARE(main->toolbarButton(1, 14)->toolTip(), QStringLiteral("Symbols"));
        QVERIFY(button(0, 2) && button(0, 3) && !button(0, 4) && !button(0, 8) && !button(1, 2) && !button(1, 14));
        QCOMPARE(Program::action(QStringLiteral("mnuSaveDictionaryAs"))->shortcut(), QKeySequence(Qt::Key_F12));
        QCOMPARE(Program::action(QStringLiteral("mnuDelete"))->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(Program::action(QStringLiteral("mnuTest"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));

        // The first window switches the document commands on, closing the last one off again.
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        QVERIFY(Program::action(QStringLiteral("mnuEdit"))->isVisible());
        QVERIFY(enabled("mnuSaveDictionary") && button(0, 4) && button(1, 2));
        Program::trigger(QStringLiteral("mnuCloseDictionary"));
        QVERIFY(!Program::action(QStringLiteral("mnuEdit"))->isVisible());
        QVERIFY(!enabled("mnuSaveDictionary") && !button(0, 4) && !button(1, 14));
    }

    void editCommandStates_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("listFocus");
        // expected: test/find/selectAll, undo button, undo menu, delete/copySpecial, cut/copy, symbols button
        QTest::addColumn<QList<bool>>("expected");

        QTest::newRow("empty, box focus") << 0 << false << QList<bool>{false, false, false, false, true, true};
        QTest::newRow("empty, list focus") << 0 << true << QList<bool>{false, false, false, false, false, false};
        QTest::newRow("entries, list focus") << 3 << true << QList<bool>{true, true, true, true, true, false};
        // Typed words are undone from the menu as well, so Undo does not wait for the list.
        QTest::newRow("entries, box focus") << 3 << false << QList<bool>{true, true, true, false, true, true};
    }

    void editCommandStates()
    {
        QFETCH(int, entries);
        QFETCH(bool, listFocus);
        QFETCH(QList<bool>, expected);
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window);
        for (int i = 0; i < entries; ++i)
            window->addEntry(); // leaves an undo record
        if (listFocus)
            window->list()->setFocus();
        else
            window->wordBox(1)->setFocus();
        QApplication::processEvents();
        QVERIFY(QApplication::focusWidget() == (listFocus ? static_cast<QWidget *>(window->list())
                                                          : window->wordBox(1)));

        QCOMPARE(enabled("mnuTest"), expected[0]);
        QCOMPARE(enabled("mnuFind"), expected[0]);
        QCOMPARE(enabled("mnuSelectAll"), expected[0]);
        QCOMPARE(button(0, 8), expected[0]);
        QCOMPARE(button(1, 8), expected[0]);
        QCOMPARE(button(1, 12), expected[1]);
        QCOMPARE(enabled("mnuUndo"), expected[2]);
        QCOMPARE(enabled("mnuDelete"), expected[3]);
        QCOMPARE(enabled("mnuCopySpecial"), expected[3]);
        QCOMPARE(button(1, 10), expected[3]);
        QCOMPARE(enabled("mnuCut"), expected[4]);
        QCOMPARE(enabled("mnuCopy"), expected[4]);
        QCOMPARE(button(1, 4), expected[4]);
        QCOMPARE(button(1, 14), expected[5]);
        QVERIFY(enabled("mnuAddLanguage") && button(1, 2)); // three columns
    }

    void menuOpeningRules()
    {
        QVERIFY(Program::start());
        QMenu *file = Program::menu(QStringLiteral("mnuFile"));
        // A dictionary without a file cannot be deleted from disk.
        Q_EMIT file->aboutToShow();
        QVERIFY(!enabled("mnuDeleteDictionary"));
        Documents().active().path = QStringLiteral("words.vcb");
        Q_EMIT file->aboutToShow();
        QVERIFY(enabled("mnuDeleteDictionary"));

        QMenu *edit = Program::menu(QStringLiteral("mnuEdit"));
        Clipboard::clear();
        Q_EMIT edit->aboutToShow();
        QVERIFY(!enabled("mnuPaste"));
        Clipboard::setText(QStringLiteral("hond"));
        Q_EMIT edit->aboutToShow();
        QVERIFY(enabled("mnuPaste"));
    }

    void switchingLanguageRecaptionsHiddenEntriesToo()
    {
        frmMain *main = Program::start({QStringLiteral("missing.vcb")});
        setInterfaceLanguage(1);
        main->SetAPL();
        QCOMPARE(Program::menu(QStringLiteral("mnuEdit"))->title(), QStringLiteral("Be&werken"));
        QCOMPARE(Program::action(QStringLiteral("mnuSortAZ"))->text(), QStringLiteral("Sorteer &AZ"));
        QCOMPARE(Program::action(QStringLiteral("mnuArrangeIcons"))->text(), QStringLiteral("&Uitlijnen"));
        QCOMPARE(Program::action(QStringLiteral("mnuEditSymbols"))->text(), QStringLiteral("Symbolen be&werken"));
        QCOMPARE(main->toolbarButton(0, 8)->toolTip(), QStringLiteral("Overhoor jezelf"));
        QCOMPARE(main->panelText(1), QStringLiteral("Wordfolio wordt gebruikt door teacher"));
        QCOMPARE(main->panelText(3), QStringLiteral("Voor help druk op F1"));
        setInterfaceLanguage(0);
        main->SetAPL();
        QCOMPARE(Program::action(QStringLiteral("mnuArrangeIcons"))->text(), QStringLiteral("&Arrange"));
    }

    // The usual keys beside the menu table's, pressed in a word box of the real window: Ctrl+A
    // selects the box's text only, Ctrl+Shift+S is Save As, F3 is Edit > Find next, the menu
    // key offers the column commands, Ctrl+W closes the dictionary window and Ctrl+Q the
    // program.
    void usualShortcutsInAWordBox()
    {
        frmMain *main = Program::start();
        main->show();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        window->addEntry();
        WordBox *box = window->wordBox(1);
        box->setFocus();
        box->setText(u"huis"_s);
        box->deselect();
        QCOMPARE(window->selectedRows(), QList<int>{1});

        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), u"huis"_s);
        QCOMPARE(window->selectedRows(), QList<int>{1});

        QCOMPARE(Program::action(u"mnuSaveDictionaryAs"_s)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::Key_F12), QKeySequence(u"Ctrl+Shift+S"_s)}));
        FileDialog::queueFileName(QString()); // cancelled
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(FileDialog::requests().size(), 1);
        QCOMPARE(FileDialog::requests().first().kind, FileDialog::Kind::Save);

        QSignalSpy next(Program::action(u"mnuFindNext"_s), &QAction::triggered);
        QVERIFY(Program::menu(u"mnuEdit"_s)->actions().contains(Program::action(u"mnuFindNext"_s)));
        QTest::keyClick(box, Qt::Key_F3);
        QCOMPARE(next.size(), 1);

        QStringList offered;
        QTimer::singleShot(0, [&offered] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                for (QAction *action : popup->actions())
                    offered << action->objectName();
                popup->close();
            }
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, box->rect().center(), box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &menuKey);
        QVERIFY2(offered.contains(u"mnuRenameLanguage"_s) && offered.contains(u"mnuSortAZ"_s),
                 qPrintable(offered.join(u' ')));

        window->setChanged(false);
        QApplication::setActiveWindow(main); // the pop-up took it
        QVERIFY(QTest::qWaitForWindowActive(main));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(main->dictionaries().isEmpty());
        QVERIFY(MessageBox::shown().isEmpty());

        QCOMPARE(Program::action(u"mnuExit"_s)->shortcut(), QKeySequence(u"Ctrl+Q"_s));
        QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!main->isVisible());
    }

    // What the frame shows of the active dictionary: an unsaved change in the title, the way
    // of the desktop, and the number of its entries in the status bar, in either language.
    void titleAndStatusBarFollowTheActiveDictionary()
    {
        Settings::DWindowState.write(u"2"_s);
        const QString path = QDir(TestEnvironment::rootPath()).filePath(u"words.vcb"_s);
        QVERIFY(writeVcbFile(path, u"x"_s, {u"Page"_s, u"A"_s, u"B"_s}, {{u"1"_s, u"a"_s, u"b"_s}}).ok);
        frmMain *main = Program::start({path});
        main->show();
        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window->isMaximized());
        const auto shown = [main] { return main->findChild<QLabel *>(u"lblWordCount"_s)->text(); };
        QCOMPARE(shown(), u"1 word"_s);
        QCOMPARE(main->windowTitle(), u"Wordfolio - [%1]"_s.arg(path));
        QVERIFY(!main->isWindowModified());
        window->wordBox(1)->setText(u"aa"_s);
        // Shown as "Wordfolio - [.../words.vcb *]".
        QCOMPARE(main->windowTitle(), u"Wordfolio - [%1 [*]]"_s.arg(path));
        QVERIFY(main->isWindowModified() && window->isWindowModified());
        QCOMPARE(window->caption(), path);
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(main->windowTitle(), u"Wordfolio - [%1]"_s.arg(path));
        QVERIFY(!main->isWindowModified());
        window->addEntry();
        QCOMPARE(shown(), u"2 words"_s);
        setInterfaceLanguage(1);
        main->SetAPL();
        QCOMPARE(shown(), u"2 woorden"_s);
        setInterfaceLanguage(0);
        main->SetAPL();
        window->model()->replaceAll(window->model()->columns(), QList<QStringList>(10000, QStringList{u"1"_s, u"x"_s, u"y"_s}));
        QCOMPARE(shown(), u"10 000 words"_s);
        Program::trigger(u"mnuNewDictionary"_s);
        QCOMPARE(shown(), u"0 words"_s);
        main->mdiArea()->setActiveSubWindow(window);
        QCOMPARE(shown(), u"10 000 words"_s);
    }

    void exitWithMaximisedWindowKeepsTheNormalGeometry()
    {
        Settings::Top.write(QStringLiteral("1200"));
        Settings::Width.write(QStringLiteral("9990"));
        frmMain *main = Program::start();
        QVERIFY(main->isMaximized());
        App().DefaultDir = QStringLiteral("lists");
        QVERIFY(main->close());
        QCOMPARE(Settings::WindowState.text(), QStringLiteral("2"));
        QCOMPARE(Settings::Top.text(), QStringLiteral("1200"));
        QCOMPARE(Settings::Width.text(), QStringLiteral("9990"));
        QVERIFY(!Settings::Left.isStored());
        QCOMPARE(Settings::DefaultDir.text(), QStringLiteral("lists"));
        QVERIFY(Settings::DWindowState.isStored()); // the dictionary window was closed first
    }

    // The main window shows holding its new dictionary, so the frame is painted once; with the
    // start-up dialog to ask, it shows empty behind the dialog.
    void theFrameShowsWithItsNewDictionary_data()
    {
        QTest::addColumn<bool>("startDialog");
        QTest::addColumn<int>("shownWith");
        QTest::newRow("no start-up dialog") << false << 1;
        QTest::newRow("start-up dialog") << true << 0;
    }

    void theFrameShowsWithItsNewDictionary()
    {
        QFETCH(bool, startDialog);
        QFETCH(int, shownWith);
        Settings::ShowSF.write(startDialog ? QStringLiteral("1") : QStringLiteral("0"));
        struct FirstShow : QObject {
            int dictionaries = -1;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show && dictionaries < 0)
                    if (auto *main = qobject_cast<frmMain *>(watched))
                        dictionaries = int(main->dictionaries().size());
                return false;
            }
        } firstShow;
        qApp->installEventFilter(&firstShow);
        if (startDialog)
            Dialogs::whenModal(QStringLiteral("frmSelectFile"),
                               [](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
        frmMain *main = Program::start();
        qApp->removeEventFilter(&firstShow);
        QVERIFY(main);
        QCOMPARE(firstShow.dictionaries, shownWith);
    }

    void exitInNormalStateWritesTheGeometry()
    {
        Settings::WindowState.write(QStringLiteral("0"));
        frmMain *main = Program::start();
        QVERIFY(!main->isMaximized());
        main->setGeometry(60, 40, 700, 500);
        QVERIFY(main->close());
        QCOMPARE(Settings::WindowState.text(), QStringLiteral("0"));
        QCOMPARE(Settings::Width.text(), QString::number(main->width() * 15));
        QCOMPARE(Settings::Top.text(), QString::number(main->y() * 15));
    }

    // A stored place out of reach is moved onto the screen at start, and the corrected place is
    // what exit writes, for the main window (normal or maximised) and a dictionary window.
    void storedPlacesOffTheScreen_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("state"); // of the main window and the dictionary window

        QTest::newRow("far right") << u"200000"_s << u"600"_s << u"7000"_s << u"5000"_s << 0;
        QTest::newRow("far left and up") << u"-60000"_s << u"-40000"_s << u"7000"_s << u"5000"_s << 0;
        QTest::newRow("negative sizes") << u"300"_s << u"300"_s << u"-7000"_s << u"-100"_s << 0;
        QTest::newRow("far right, maximised") << u"200000"_s << u"600"_s << u"7000"_s << u"5000"_s << 2;
        // Values no screen has; converted unclamped they overflow int arithmetic.
        QTest::newRow("30000000000") << u"30000000000"_s << u"30000000000"_s << u"30000000000"_s
                                     << u"30000000000"_s << 0;
        QTest::newRow("largest single, negative place")
            << u"-340000000000000000000000000000000000000"_s << u"-30000000000"_s
            << u"340000000000000000000000000000000000000"_s << u"30000000000"_s << 0;
    }

    void storedPlacesOffTheScreen()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, state);
        Settings::Left.write(left);
        Settings::Top.write(top);
        Settings::Width.write(width);
        Settings::Height.write(height);
        Settings::WindowState.write(QString::number(state));
        Settings::DLeft.write(left);
        Settings::DTop.write(top);
        Settings::DWidth.write(width);
        Settings::DHeight.write(height);
        Settings::DWindowState.write(QString::number(state));

        frmMain *main = Program::start();
        // The stored place is the frame's corner with the inner size; allow for the frame.
        const QRect screen = main->screen()->availableGeometry().adjusted(-10, -10, 10, 10);
        const QRect normal = main->normalGeometry().isValid() ? main->normalGeometry() : main->geometry();
        QVERIFY2(screen.contains(normal), qPrintable(u"%1,%2 %3x%4"_s.arg(normal.x()).arg(normal.y())
                                                       .arg(normal.width()).arg(normal.height())));
        QVERIFY(normal.width() >= 400 && normal.height() >= 300);
        frmDictionary *window = Program::activeDictionary();
        const QRect area(QPoint(0, 0), main->mdiArea()->viewport()->size());
        QVERIFY(area.intersects(window->geometry()));
        QVERIFY(area.contains(window->geometry().topLeft()));
        const QSize usable = frmDictionary::usableMinimumSize().boundedTo(area.size());
        QVERIFY(window->width() >= usable.width() && window->height() >= usable.height());

        QVERIFY(main->close());
        const auto stored = [](const SettingKey &key) { return Twips::toPixels(key.text().toDouble()); };
        const QRect written(stored(Settings::Left), stored(Settings::Top), stored(Settings::Width),
                            stored(Settings::Height));
        QVERIFY2(screen.contains(written), qPrintable(u"%1,%2 %3x%4"_s.arg(written.x()).arg(written.y())
                                                        .arg(written.width()).arg(written.height())));
        const QPoint dictionary(stored(Settings::DLeft), stored(Settings::DTop));
        QVERIFY(area.contains(dictionary));
        QVERIFY(stored(Settings::DWidth) >= frmDictionary::usableMinimumSize().width());
        QVERIFY(stored(Settings::DHeight) >= frmDictionary::usableMinimumSize().height());
    }

    // Cascading keeps the windows at the size a dictionary opens with, not at their minimum,
    // and puts the active one in front.
    void cascadeKeepsAUsableSize()
    {
        Settings::DWindowState.write(u"0"_s);
        Settings::DWidth.write(u"6000"_s);
        Settings::DHeight.write(u"4500"_s);
        frmMain *main = Program::start();
        Program::trigger(u"mnuNewDictionary"_s);
        Program::trigger(u"mnuNewDictionary"_s);
        frmDictionary *active = Program::activeDictionary();
        Program::trigger(u"mnuCascade"_s);
        const QSize expected = QSize(400, 300).boundedTo(main->mdiArea()->viewport()->size());
        QPoint previous(-1, -1);
        for (frmDictionary *window : main->dictionaries()) {
            QCOMPARE(window->size(), expected);
            QVERIFY(window->pos().x() > previous.x() && window->pos().y() > previous.y());
            previous = window->pos();
        }
        QCOMPARE(main->activeDictionary(), active);
        QCOMPARE(main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), active);

        // A window closed very small opens at a usable size next time.
        active->resize(active->minimumSize());
        QVERIFY(active->close());
        QCOMPARE(Twips::toPixels(Settings::DWidth.text().toDouble()), frmDictionary::usableMinimumSize().width());
    }

    // Arranging the windows leaves the keyboard in the word box being typed in, also when the
    // active window was maximised.
    void arrangingKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("tile horizontally") << u"mnuTileHorizantally"_s;
        QTest::newRow("tile vertically") << u"mnuTileVertically"_s;
        QTest::newRow("cascade") << u"mnuCascade"_s;
        QTest::newRow("arrange icons") << u"mnuArrangeIcons"_s;
    }

    void arrangingKeepsTheFocus()
    {
        QFETCH(QString, command);
        Settings::DWindowState.write(u"2"_s);
        frmMain *main = Program::start();
        main->show();
        Program::trigger(u"mnuNewDictionary"_s);
        frmDictionary *active = Program::activeDictionary();
        QVERIFY(active->isMaximized());
        WordBox *box = active->wordBox(2);
        box->setFocus();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), box);
        Program::trigger(command);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void cancellingOneSaveQuestionStopsTheExit()
    {
        frmMain *main = Program::start();
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        QList<frmDictionary *> windows = main->dictionaries();
        QCOMPARE(windows.size(), 3);
        Documents().slot(windows[1]->slot()).changed = true;
        MessageBox::queueAnswer(MessageBox::Answer::Cancel);
        QVERIFY(!main->close());
        QApplication::processEvents(); // closed windows are deleted later
        // The first window closed, the second refused, the third was not asked.
        QCOMPARE(main->dictionaries().size(), 2);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("Do you want to save the changes you made to Dictionary2?"));
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Save"));
        QVERIFY(!Settings::WindowState.isStored());
        QVERIFY(!Settings::DefaultDir.isStored());
    }

    void fiveDictionariesAtMost()
    {
        frmMain *main = Program::start();
        for (int i = 0; i < 4; ++i)
            Program::trigger(QStringLiteral("Toolbar_0_New"));
        QCOMPARE(main->dictionaries().size(), 5);
        MessageBox::clearShown();
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        Program::trigger(QStringLiteral("mnuOpenDictionary"));
        QCOMPARE(main->dictionaries().size(), 5);
        QCOMPARE(MessageBox::shown().size(), 2);
        for (const MessageBox::Shown &shown : MessageBox::shown()) {
            QCOMPARE(shown.text, QStringLiteral("You can't open more than 5 dictionaries."));
            QCOMPARE(shown.title, QStringLiteral("Wordfolio"));
            QCOMPARE(shown.icon, MessageBox::Icon::Exclamation);
        }
        QVERIFY(FileDialog::requests().isEmpty()); // refused before any file dialog
        QCOMPARE(App().mode, AppMode::DictionaryOpen);

        // Closing slot 1 of five and making a new one reuses slot 1 with the next caption number.
        main->dictionaries()[1]->close();
        QApplication::processEvents();
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        QCOMPARE(Program::activeDictionary()->slot(), 1);
        QCOMPARE(Program::activeDictionary()->caption(), QStringLiteral("Dictionary6"));
    }

    void activatingAWindowMakesItsSlotActive()
    {
        frmMain *main = Program::start();
        frmDictionary *first = Program::activeDictionary();
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        QCOMPARE(Documents().ActiveSlot, 1);
        main->mdiArea()->setActiveSubWindow(first);
        QCOMPARE(Documents().ActiveSlot, 0);
    }

    void tourStartsFromTheProgramFolder()
    {
        Program::start();
        ProgramLauncher::setRecording(true, true);
        Program::trigger(QStringLiteral("mnuTour"));
        QCOMPARE(ProgramLauncher::recordedLaunches().size(), 1);
        QCOMPARE(ProgramLauncher::recordedLaunches().first().program,
                 TestEnvironment::programFolder() + QStringLiteral("/Tour/Tour"));
        QVERIFY(ProgramLauncher::recordedLaunches().first().arguments.isEmpty());
        QVERIFY(MessageBox::shown().isEmpty());

        ProgramLauncher::setRecording(true, false);
        Program::trigger(QStringLiteral("mnuTour"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("The tour could not be found."));
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Information);
    }
};

WORDFOLIO_TEST(MainWindowTest);
#include "MainWindowTest.moc"
