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
#include "texts/TextTables.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/frmTest.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmOptions.h"
#include "symbols/SymbolTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

using Dialogs::child;

namespace {

// Keys go to the active window; the offscreen platform activates a dialog that opens over
// another, but gives the activation back to no window when it closes.
bool activate(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

// A key for the widget with the keyboard focus, in the modal window on top.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!QApplication::focusWidget() && QApplication::activeModalWidget())
        activate(QApplication::activeModalWidget());
    QWidget *target = QApplication::focusWidget();
    if (!target)
        qFatal("no widget has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
}

void typeAnswer(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    press(Qt::Key_Return);
}

} // namespace

// The Test command of the main window on a real dictionary window.
class TestCommandTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }
    // A driver whose dialog never showed must not act on the next test's windows.
    void cleanup() { Dialogs::cancelPending(); }


    // A test of the selection tests the entries the user selected, with the keyboard focus in the
    // word list as clicking rows leaves it, and they stay selected afterwards.
    void selectionTestedAsSelected_data()
    {
        QTest::addColumn<QList<int>>("clicked"); // rows clicked, the first alone, the others with Ctrl
        QTest::addColumn<bool>("deselectAll");   // then Ctrl+click the current row away
        QTest::addColumn<QList<int>>("questions");
        QTest::newRow("three rows") << QList<int>{0, 1, 3} << false << QList<int>{0, 1, 3};
        QTest::newRow("one row") << QList<int>{2} << false << QList<int>{2};
        QTest::newRow("nothing selected") << QList<int>{1} << true << QList<int>{};
    }
    void selectionTestedAsSelected()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(bool, deselectAll);
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->model()->appendEntries({{"1", "house", "huis"}, {"2", "tree", "boom"}, {"2", "bike", "fiets"}, {"3", "cat", "kat"}});
        UpdateEditCommands(*window);
        CurrentTestSettings().scope = TestScope::Selection;
        CurrentTestSettings().order = QuestionOrder::BeginToEnd;
        QVERIFY(activate(MainWindow()));
        QTableView *list = window->list();
        const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
            const QRect cell = list->visualRect(window->model()->index(row, 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
        };
        for (qsizetype i = 0; i < clicked.size(); ++i)
            click(clicked.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        if (deselectAll)
            click(clicked.last(), Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), list);
        const QList<int> before = window->selectedRows();

        QList<int> questions;
        QStringList messages;
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            test->StartTesting();
            questions = test->isTesting() ? test->run().questions() : QList<int>{};
            messages = Dialogs::shownTexts();
            if (test->isTesting())
                MessageBox::queueAnswer(MessageBox::Answer::Yes);
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { results->close(); });
            test->close();
        });
        QTest::keyClick(MainWindow(), Qt::Key_T, Qt::ControlModifier);
        QTEST(questions, "questions");
        QCOMPARE(messages, questions.isEmpty() ? QStringList{QStringLiteral("There are no words to test.")} : QStringList{});
        QCOMPARE(window->selectedRows(), before);
    }

    void testWindowHidesTheDictionaryWhileOpen()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->model()->appendEntries({{"1", "house", "huis"}, {"2", "tree", "boom"}, {"2", "bike", "fiets"}});
        UpdateEditCommands(*window);
        window->list()->selectRow(1);
        CurrentTestSettings().scope = TestScope::Selection;

        QString status;
        bool listHidden = false;
        QList<int> questions;
        AppMode during = AppMode::Idle;
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            status = window->statusLabel()->text();
            listHidden = window->list()->isHidden();
            QCOMPARE(test->windowTitle(), QStringLiteral("Test yourself"));
            test->StartTesting();
            questions = test->run().questions();
            during = App().mode;
            test->findChild<QLineEdit *>(QStringLiteral("txtWord_1"))->setText(QStringLiteral("boom"));
            test->CheckWord();
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { QTest::keyClick(results, Qt::Key_Escape); });
            test->NextWord(); // all words are tested
            test->close();
        });
        QVERIFY(MainWindow()->action(MenuEntry::Test)->isEnabled());
        Program::trigger(QStringLiteral("mnuTest"));
        QCOMPARE(status, QStringLiteral("Testing"));
        QVERIFY(listHidden);
        QCOMPARE(questions, QList<int>{1});
        QCOMPARE(during, AppMode::Testing);
        QCOMPARE(App().mode, AppMode::DictionaryOpen);
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Working..."));
        QVERIFY(!window->list()->isHidden());
        QVERIFY(window->model()->entryCount() == 3);

        // The toolbar button opens it too; Escape closes an idle test window without a question.
        bool opened = false;
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *test) {
            opened = true;
            QTest::keyClick(test, Qt::Key_Escape);
        });
        MainWindow()->button(ToolbarButton::Test)->trigger();
        QVERIFY(opened);
        QCOMPARE(MessageBox::shown().size(), 1); // only "All words are tested."
    }

    // Ctrl+T, the options by Alt+O and Escape, Alt+T, answers and Enter, the results and the
    // window closed by Escape: the whole test without the mouse, from the main window.
    void wholeTestByKeyboardFromTheFrame()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->model()->appendEntries({{"1", "house", "huis"}, {"1", "tree", "boom"}});
        UpdateEditCommands(*window);
        CurrentTestSettings().order = QuestionOrder::BeginToEnd;
        Symbols().rows[0] = {QStringLiteral("Frans"), QStringLiteral("é"), QStringLiteral("e")};
        Symbols().count = 1;
        CurrentSymbolLanguage() = QStringLiteral("Frans");

        QStringList seen;
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *test) {
            Dialogs::whenModal(QStringLiteral("frmTestOptions"), [&](QWidget *options) {
                activate(options);
                QTest::keyClick(options, Qt::Key_D, Qt::AltModifier); // En&d -> Begin, clicked shortly
                QTRY_VERIFY(child<QRadioButton>(options, "optEndStart")->isChecked());
                QTest::keyClick(options, Qt::Key_Escape);
                seen << QStringLiteral("options");
            });
            // A shortcut reaches only the active window, which the test window becomes a little
            // after it shows (later still on a loaded machine).
            QVERIFY(activate(test));
            QTest::keyClick(test, Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(seen.contains(QStringLiteral("options")));
            QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == test);
            QVERIFY(activate(test));
            QTest::keyClick(test, Qt::Key_T, Qt::AltModifier);
            QTRY_COMPARE(App().mode, AppMode::Testing);
            QLineEdit *answer = child<QLineEdit>(test, "txtWord_1");
            QCOMPARE(QApplication::focusWidget(), answer);
            QCOMPARE(child<QLineEdit>(test, "txtWord_0")->text(), QStringLiteral("tree"));

            // The symbols button pops up the symbols menu; its symbol goes into the answer box.
            QTest::keyClicks(answer, QStringLiteral("bo"));
            QTest::keyClick(answer, Qt::Key_Y, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *symbol = nullptr;
            for (QAction *entry : menu->actions()) {
                if (entry->text().contains(QStringLiteral("é")))
                    symbol = entry;
            }
            QVERIFY(symbol);
            symbol->trigger();
            menu->close();
            QCOMPARE(answer->text(), QStringLiteral("boé"));
            QVERIFY(activate(test));
            answer->clear();
            QCOMPARE(QApplication::focusWidget(), answer);

            typeAnswer(QStringLiteral("boom"));
            seen << child<QLabel>(test, "lblCorrectWrong")->text();
            press(Qt::Key_Return);
            typeAnswer(QStringLiteral("hus"));
            seen << child<QLabel>(test, "lblCorrectWrong")->text();
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
                seen << child<QLabel>(results, "lblPercentageCorrect")->text();
                // To the results themselves: on a loaded machine the keyboard focus may still be
                // in the test window, whose Escape would close it under the results.
                QTest::keyClick(results, Qt::Key_Escape);
            });
            press(Qt::Key_Return);
            press(Qt::Key_Escape);
        });
        QTest::keyClick(MainWindow(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(seen, (QStringList{"options", "CORRECT!", "WRONG!", "50%"}));
        QCOMPARE(App().mode, AppMode::DictionaryOpen);
        QVERIFY(!window->list()->isHidden());
    }

    // The options confirmed for one dictionary are those of the next test of another one; that
    // dictionary keeps its own languages and its own list selection.
    void optionsApplyToAnotherDictionary()
    {
        Program::start();
        frmDictionary *first = Program::activeDictionary();
        first->model()->appendEntries({{"1", "a", "b"}});
        UpdateEditCommands(*first);
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *test) {
            Dialogs::whenModal(QStringLiteral("frmTestOptions"), [&](QWidget *options) {
                child<QRadioButton>(options, "optSelection")->setChecked(true);
                child<QRadioButton>(options, "optEndStart")->setChecked(true);
                child<QRadioButton>(options, "optWithoutTyping")->setChecked(true);
                child<QPushButton>(options, "cmdOk")->click();
            });
            child<QPushButton>(test, "cmdOptions")->click();
            test->close();
        });
        Program::trigger(QStringLiteral("mnuTest"));

        Program::trigger(QStringLiteral("mnuNewDictionary"));
        frmDictionary *second = Program::activeDictionary();
        QVERIFY(second != first);
        second->model()->appendEntries({{"1", "one", "een"}, {"2", "two", "twee"}, {"3", "three", "drie"}});
        UpdateEditCommands(*second);
        second->list()->selectRow(0);
        second->list()->selectionModel()->select(second->model()->index(2, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QStringList shown;
        QList<int> questions;
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            Dialogs::whenModal(QStringLiteral("frmTestOptions"), [&](QWidget *options) {
                for (const char *name : {"optSelection", "optEndStart", "optWithoutTyping"})
                    shown << QString::number(child<QRadioButton>(options, name)->isChecked());
                shown << child<QListWidget>(options, "lstAsked")->item(0)->text();
                QTest::keyClick(options, Qt::Key_Escape);
            });
            child<QPushButton>(test, "cmdOptions")->click();
            test->StartTesting();
            questions = test->run().questions();
            shown << child<QLineEdit>(test, "txtWord_0")->text();
            MessageBox::queueAnswer(MessageBox::Answer::Yes); // stop the test, whose results show
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { results->close(); });
            test->close();
        });
        Program::trigger(QStringLiteral("mnuTest"));
        QCOMPARE(shown, (QStringList{"1", "1", "1", second->model()->headers().at(2), "three"}));
        QCOMPARE(questions, (QList<int>{2, 0}));
        QCOMPARE(App().mode, AppMode::DictionaryOpen);
    }

    // The results of a test on a dictionary file: saving the wrong words over the open
    // dictionary's own file is refused, an existing file is replaced only after asking, and
    // "Test wrong words" starts the retest.
    void wrongWordsSavedThroughTheFrame()
    {
        const QStringList headers{"Page", "English", "Dutch"};
        const QList<QStringList> entries{{"1", "house", "huis"}, {"2", "tree", "boom"}, {"2", "bike", "fiets"}};
        const QByteArray dictionary = serializeVcb(QStringLiteral("teacher"), headers, entries);
        const QString open = Program::writeFile(QStringLiteral("words.vcb"), dictionary);
        const QString other = Program::writeFile(QStringLiteral("other.vcb"), "keep");
        Program::start({open});
        CurrentTestSettings().order = QuestionOrder::BeginToEnd;

        QStringList messages;
        QByteArray otherAfterNo;
        QList<int> retest;
        QString caption;
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            test->StartTesting();
            for (const char *answer : {"hus", "boom", "fits"}) {
                child<QLineEdit>(test, "txtWord_1")->setText(QString::fromLatin1(answer));
                test->CheckWord();
                if (test->run().checkedCount() < 3)
                    test->NextWord();
            }
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
                auto *save = child<QPushButton>(results, "cmdSave");
                FileDialog::queueFileName(open);
                save->click();
                FileDialog::queueFileName(other);
                MessageBox::queueAnswer(MessageBox::Answer::No);
                save->click();
                otherAfterNo = Program::readFile(other);
                FileDialog::queueFileName(other);
                MessageBox::queueAnswer(MessageBox::Answer::Yes);
                save->click();
                for (const MessageBox::Shown &shown : MessageBox::shown())
                    messages << shown.text;
                child<QPushButton>(results, "cmdTest")->click();
            });
            test->NextWord();
            test->StartTesting();
            caption = test->windowTitle();
            retest = test->run().questions();
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { results->close(); });
            test->StopTesting();
            test->close();
        });
        Program::trigger(QStringLiteral("mnuTest"));
        const MessageTextsRecord &texts = MessageTexts::active();
        QCOMPARE(messages, (QStringList{"All words are tested.", texts.fileOpenInWindow,
                                        texts.replaceFile.arg("other.vcb"), texts.replaceFile.arg("other.vcb")}));
        QCOMPARE(Program::readFile(open), dictionary);
        QCOMPARE(otherAfterNo, QByteArray("keep"));
        QCOMPARE(Program::readFile(other), serializeVcb(QStringLiteral("teacher"), headers, {entries.at(0), entries.at(2)}));
        QCOMPARE(caption, QStringLiteral("Test yourself (wrong words)"));
        QCOMPARE(retest, (QList<int>{0, 2}));
    }

    // The wrong words' save dialog starts where the last file dialog left off, and where it
    // leaves off is where the next one starts, as for every file dialog of the frame.
    void wrongWordsSaveStartsInTheFolderLastUsed()
    {
        const QString open = Program::writeFile(QStringLiteral("lists/words.vcb"),
                                                serializeVcb(QStringLiteral("teacher"), {"Page", "English", "Dutch"},
                                                             {{"1", "house", "huis"}}));
        const QString wrong = QDir(QFileInfo(open).absolutePath()).filePath(QStringLiteral("../wrong/first.vcb"));
        QDir().mkpath(QFileInfo(wrong).absolutePath());
        Program::start({open});
        App().DefaultDir = open; // as the Open dialog leaves it
        Dialogs::whenModal(QStringLiteral("frmTest"), [&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            test->StartTesting();
            child<QLineEdit>(test, "txtWord_1")->setText(QStringLiteral("x"));
            test->CheckWord();
            Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
                FileDialog::queueFileName(QFileInfo(wrong).absoluteFilePath());
                child<QPushButton>(results, "cmdSave")->click();
                FileDialog::queueFileName(QString()); // cancelled
                child<QPushButton>(results, "cmdSave")->click();
                results->close();
            });
            test->StopTesting();
            test->close();
        });
        Program::trigger(QStringLiteral("mnuTest"));
        const QList<FileDialog::Request> requests = FileDialog::requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(QFileInfo(requests.at(0).initialPath).absolutePath(), QFileInfo(open).absolutePath());
        QCOMPARE(QFileInfo(requests.at(1).initialPath).absolutePath(), QFileInfo(wrong).absolutePath());
        QCOMPARE(QFileInfo(App().DefaultDir).absolutePath(), QFileInfo(wrong).absolutePath());
    }

    // The options dialog offers the program's own sounds when a sound is switched on with no file
    // chosen, and its play buttons play through the answer sounds; closing it stops the sound.
    void optionsOfferTheProgramsSounds()
    {
        const QString right = QDir(ProgramFolder::path()).filePath(QStringLiteral("Sounds/right.wav"));
        QDir().mkpath(QFileInfo(right).absolutePath());
        QFile file(right);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        {
            frmOptions options(nullptr, frmOptions::SoundsTab);
            options.show();
            child<QCheckBox>(&options, "chkGood")->click();
            child<QCheckBox>(&options, "chkWrong")->click(); // no wrong.wav in this program folder
            QCOMPARE(child<QLineEdit>(&options, "txtGood")->text(), QDir::toNativeSeparators(right));
            QCOMPARE(child<QLineEdit>(&options, "txtWrong")->text(), QString());
            AnswerSound::clearCalls();
            child<QPushButton>(&options, "cmdPlayGood")->click();
            QCOMPARE(AnswerSound::calls().size(), 1);
            QCOMPARE(AnswerSound::calls().first().path, QDir::toNativeSeparators(right));
            options.reject();
        }
        QCOMPARE(AnswerSound::calls().last().kind, AnswerSound::Call::Stop);
    }
};

WORDFOLIO_TEST(TestCommandTests);
#include "TestCommandTests.moc"
