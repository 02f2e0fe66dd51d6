// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QFile>
#include <QTableView>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

QByteArray exampleFile(const QByteArray &firstWord = "dog")
{
    return "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n1" + kSeparator
           + firstWord + kSeparator + "hond" + kSeparator + "2" + kSeparator + "cat" + kSeparator + "kat"
           + kSeparator + "[EOF]\r\n";
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class FileRoutinesTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void openEditSaveFromTheCommandLine()
    {
        const QString path = Program::writeFile(QStringLiteral("my words/example.vcb"), exampleFile());
        frmMain *main = Program::start({path}, QStringLiteral("teacher"));
        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window);
        QCOMPARE(main->dictionaries().size(), 1); // no new dictionary besides it
        QCOMPARE(window->caption(), path);
        QCOMPARE(window->model()->headers(),
                 QStringList({QStringLiteral("Page"), QStringLiteral("English"), QStringLiteral("Dutch")}));
        QCOMPARE(window->model()->entryCount(), 2);
        QCOMPARE(window->wordBox(1)->text(), QStringLiteral("dog"));
        QCOMPARE(Documents().active().path, path);
        QCOMPARE(Documents().active().lastSavedBy, QStringLiteral("teacher"));
        QVERIFY(!Documents().active().changed);
        QVERIFY(window->list()->isVisible() && main->isEnabled());

        window->wordBox(1)->setFocus();
        window->wordBox(1)->selectAll();
        QTest::keyClicks(window->wordBox(1), QStringLiteral("puppy"));
        QVERIFY(Documents().active().changed);
        // The words on the screen do not change by saving, so the list is not painted again.
        QApplication::processEvents();
        PaintCounter listPaints(window->list()->viewport());
        Program::trigger(QStringLiteral("mnuSaveDictionary"));
        QApplication::processEvents();
        QCOMPARE(listPaints.count, 0);
        QCOMPARE(Program::readFile(path), exampleFile("puppy"));
        QVERIFY(!Documents().active().changed);
        QVERIFY(main->panelText(2).isEmpty());
        QCOMPARE(QApplication::focusWidget(), window->wordBox(1));

        // The same path again is refused.
        OpenDictionary(*MainWindow(), path);
        QCOMPARE(main->dictionaries().size(), 1);
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("The file is already open."));
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("Error"));
    }

    void openFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty name: no file at all
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<int>("windows");      // dictionary windows afterwards
        QTest::addColumn<QStringList>("languages"); // of the window that stays

        const QString unexpected = QStringLiteral("Wordfolio detected an unexpected error");
        const QByteArray head("[Wordfolio File]\r\n 2 \r\nx\r\n[Languages]\r\nPage\r\n");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("File not found.") << 0 << QStringList();
        QTest::newRow("not a dictionary") << QByteArray("hello\r\n")
                                          << QStringLiteral("This is not a valid Wordfolio file.") << 0 << QStringList();
        QTest::newRow("empty file") << QByteArray("") << QStringLiteral("This is not a valid Wordfolio file.") << 0
                                    << QStringList();
        QTest::newRow("version unreadable") << QByteArray("[Wordfolio File]\r\nnew\r\n") << QString() << 0
                                            << QStringList();
        QTest::newRow("ends before the data") << head + "A\r\nB\r\n" << unexpected << 1 << QStringList{u"A"_s, u"B"_s};
        // A dictionary has at least two languages, or Save would write a file nobody can open.
        QTest::newRow("ends after one language") << head + "A\r\n" << unexpected << 1
                                                 << QStringList{u"A"_s, u"Language2"_s};
        QTest::newRow("ends after the page line") << head << unexpected << 1
                                                  << QStringList{u"Language1"_s, u"Language2"_s};
    }

    void openFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, windows);
        QFETCH(QStringList, languages);
        QString path = QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("nothing.vcb"));
        if (QTest::currentDataTag() != QByteArray("missing"))
            path = Program::writeFile(QStringLiteral("case.vcb"), bytes);
        frmMain *main = Program::start({path});
        QCOMPARE(main->dictionaries().size(), windows);
        if (message.isEmpty()) {
            QVERIFY(MessageBox::shown().isEmpty());
        } else {
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().text, message);
            QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Error"));
            QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Exclamation);
            QVERIFY(!MessageBox::shown().first().hourglass); // the busy display has ended
        }
        QVERIFY(main->isEnabled());
        QVERIFY(main->panelText(2).isEmpty());
        if (windows == 1) {
            // The window stays with what was read, but without a file.
            frmDictionary *window = Program::activeDictionary();
            QCOMPARE(window->caption(), path);
            QCOMPARE(window->model()->headers().mid(1), languages);
            QVERIFY(Documents().active().path.isEmpty());
            QVERIFY(window->list()->isVisible());
        }
    }

    void newerVersionAsksFirst()
    {
        QByteArray bytes = exampleFile();
        bytes.replace(" 2 ", " 3 ");
        const QString path = Program::writeFile(QStringLiteral("newer.vcb"), bytes);
        MessageBox::queueAnswer(MessageBox::Answer::No);
        frmMain *main = Program::start({path});
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().buttons, MessageBox::Buttons::YesNo);
        QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral("This file is created with a newer version")));
        QCOMPARE(main->dictionaries().size(), 0);

        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        OpenDictionary(*MainWindow(), path);
        QCOMPARE(main->dictionaries().size(), 1);
        QCOMPARE(Program::activeDictionary()->model()->entryCount(), 2);
    }

    void saveWithoutAFileAsksForOne()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        const QString path = QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("new.vcb"));
        FileDialog::queueFileName(path);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        QVERIFY(window->close()); // Yes: save, then close
        QCOMPARE(FileDialog::requests().size(), 1);
        QCOMPARE(FileDialog::requests().first().kind, FileDialog::Kind::Save);
        QCOMPARE(FileDialog::requests().first().filter, QStringLiteral("Wordfolio files (*.vcb)"));
        const QByteArray saved = Program::readFile(path);
        QVERIFY(saved.startsWith("[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nLanguage1\r\n"));
        const QByteArray data = "1" + kSeparator + "New Word" + kSeparator + "New Word" + kSeparator + "[EOF]\r\n";
        QVERIFY(saved.endsWith(data));
        QCOMPARE(App().DefaultDir, path);
    }

    void aLongCellSurvivesShowingAndSaving()
    {
        // Longer than a line edit's standard limit of 32767 characters.
        const QByteArray longWord(40000, 'w');
        const QString path = Program::writeFile(QStringLiteral("long.vcb"), exampleFile(longWord));
        Program::start({path});
        frmDictionary *window = Program::activeDictionary();
        window->list()->setFocus();
        QTest::mouseClick(window->list()->viewport(), Qt::LeftButton, {},
                          window->list()->visualRect(window->model()->index(1, 1)).center());
        QTest::mouseClick(window->list()->viewport(), Qt::LeftButton, {},
                          window->list()->visualRect(window->model()->index(0, 1)).center());
        QCOMPARE(window->wordBox(1)->text().size(), longWord.size());
        QTest::mouseClick(window->wordBox(1), Qt::LeftButton);
        QTest::keyClick(window->wordBox(1), Qt::Key_End);
        QVERIFY(!Documents().active().changed);
        Program::trigger(QStringLiteral("mnuSaveDictionary"));
        QCOMPARE(Program::readFile(path), exampleFile(longWord));
    }

    void importAppendsWhenTheColumnsMatch()
    {
        const QString path = Program::writeFile(QStringLiteral("example.vcb"), exampleFile());
        frmMain *main = Program::start();
        frmDictionary *window = Program::activeDictionary();
        FileDialog::queueFileName(path);
        Program::trigger(QStringLiteral("mnuImportDictionary"));
        QCOMPARE(window->model()->entryCount(), 2);
        QVERIFY(Documents().active().changed);
        QVERIFY(Documents().active().path.isEmpty()); // import gives no file
        // The imported entries are one step of the history.
        Program::trigger(QStringLiteral("mnuUndo"));
        QCOMPARE(window->model()->entryCount(), 0);
        Program::trigger(QStringLiteral("mnuRedo"));
        QCOMPARE(window->model()->entryCount(), 2);

        window->model()->addColumn(QStringLiteral("German"));
        FileDialog::queueFileName(path);
        Program::trigger(QStringLiteral("mnuImportDictionary"));
        QCOMPARE(window->model()->entryCount(), 2);
        QCOMPARE(MessageBox::shown().last().text,
                 QStringLiteral("The number of languages in this file doesn't match the number of languages in "
                                "Dictionary1."));
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("Wordfolio"));
        QVERIFY(!MessageBox::shown().last().hourglass);
        QVERIFY(main->isEnabled() && window->list()->isVisible());

        const QString invalid = Program::writeFile(QStringLiteral("invalid.vcb"), "hello\r\n");
        FileDialog::queueFileName(invalid);
        Program::trigger(QStringLiteral("mnuImportDictionary"));
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("This is not a valid Wordfolio file."));
        QVERIFY(!MessageBox::shown().last().hourglass);
    }

    // An opened dictionary has the keyboard: Enter adds an entry without a click. A cancelled
    // file dialog gives the keyboard back to the box it came from.
    void theKeyboardGoesToTheOpenedDictionary()
    {
        const QString first = Program::writeFile(QStringLiteral("first.vcb"), exampleFile());
        const QString second = Program::writeFile(QStringLiteral("second.vcb"), exampleFile());
        frmMain *main = Program::start({first});
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        frmDictionary *window = Program::activeDictionary();
        QCOMPARE(QApplication::focusWidget(), window->list());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(window->model()->entryCount(), 3);

        FileDialog::queueFileName(second);
        Program::trigger(QStringLiteral("mnuOpenDictionary"));
        frmDictionary *opened = Program::activeDictionary();
        QVERIFY(opened != window);
        QCOMPARE(QApplication::focusWidget(), opened->list());

        // Back in the first window, typing; the real Open dialog is cancelled.
        main->mdiArea()->setActiveSubWindow(window);
        window->wordBox(2)->setFocus();
        QCOMPARE(QApplication::focusWidget(), window->wordBox(2));
        FileDialog::setTestMode(false);
        Dialogs::whenModal([](QWidget *dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
        Program::trigger(QStringLiteral("mnuOpenDictionary"));
        FileDialog::setTestMode(true);
        main->activateWindow(); // as the window manager does when the dialog has gone
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(main->activeDictionary(), window);
        QCOMPARE(QApplication::focusWidget(), window->wordBox(2));
        QCOMPARE(main->dictionaries().size(), 2);
    }

    void deleteTheFileOfADictionary()
    {
        const QString path = Program::writeFile(QStringLiteral("old.vcb"), exampleFile());
        frmMain *main = Program::start({path});
        MessageBox::queueAnswer(MessageBox::Answer::No);
        Program::trigger(QStringLiteral("mnuDeleteDictionary"));
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("Delete"));
        QCOMPARE(MessageBox::shown().last().icon, MessageBox::Icon::Stop);
        QVERIFY(QFile::exists(path));

        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(QStringLiteral("mnuDeleteDictionary"));
        QApplication::processEvents();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(main->dictionaries().size(), 0);
    }

    void deleteWithUnsavedChanges()
    {
        const QString path = Program::writeFile(QStringLiteral("old.vcb"), exampleFile());
        frmMain *main = Program::start({path});
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        // Cancel at the save question: the window stays, without a file; the file goes.
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        MessageBox::queueAnswer(MessageBox::Answer::Cancel);
        Program::trigger(QStringLiteral("mnuDeleteDictionary"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(main->dictionaries().size(), 1);
        QVERIFY(Documents().active().path.isEmpty());
        QCOMPARE(window->model()->entryCount(), 3);

        // Yes at the save question saves under a new name and leaves the old file alone.
        const QString second = Program::writeFile(QStringLiteral("second.vcb"), exampleFile());
        OpenDictionary(*MainWindow(), second);
        Program::activeDictionary()->addEntry();
        const QString renamed = QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("renamed.vcb"));
        FileDialog::queueFileName(renamed);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(QStringLiteral("mnuDeleteDictionary"));
        QVERIFY(QFile::exists(second));
        QVERIFY(Program::readFile(renamed).contains("New Word"));
    }
};

WORDFOLIO_TEST(FileRoutinesTests);
#include "FileRoutinesTests.moc"
