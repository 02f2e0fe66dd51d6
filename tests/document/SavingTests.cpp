// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "LockedFolder.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "texts/InterfaceLanguage.h"
#include "platform/Settings.h"
#include "platform/WholeFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder a file dialog starts in for a DefaultDir naming a file.
QString dialogFolderOf(const QString &defaultDir)
{
    return QFileInfo(defaultDir).absolutePath();
}

const QByteArray kSeparator = "<-WF->Next<-WF->";

QByteArray exampleFile(const QByteArray &firstWord = "dog")
{
    return "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n1" + kSeparator
           + firstWord + kSeparator + "hond" + kSeparator + "[EOF]\r\n";
}

QString pathIn(const QString &name)
{
    return QDir(TestEnvironment::rootPath()).filePath(name);
}

// A file that can be read but not saved by replacing it: its name leaves no room for the
// temporary file written beside it, whoever runs the test.
QString unsavableFile()
{
    return Program::writeFile(QString(250, u'w') + u".vcb"_s, exampleFile());
}

// Types a word into word box 1 of the window, as the user would.
void typeWord(frmDictionary *window, const QString &word)
{
    window->wordBox(1)->setFocus();
    window->wordBox(1)->selectAll();
    QTest::keyClicks(window->wordBox(1), word);
}

} // namespace

class SavingTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void cleanup()
    {
        FileDialog::setTestMode(true);
    }

    // Yes at the save question, then no file written: the window, its words and the program stay,
    // as if Cancel had been chosen.
    void unfinishedSaveStopsTheClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("failing"); // false: the Save As dialog is cancelled

        for (const QString &way : {u"Close"_s, u"File Exit"_s, u"closing the main window"_s}) {
            QTest::addRow("%s, dialog cancelled", qPrintable(way)) << way << false;
            QTest::addRow("%s, save fails", qPrintable(way)) << way << true;
        }
    }

    void unfinishedSaveStopsTheClose()
    {
        QFETCH(QString, way);
        QFETCH(bool, failing);
        const QString path = failing ? unsavableFile() : QString();
        frmMain *main = Program::start(failing ? QStringList{path} : QStringList{});
        QPointer<frmDictionary> window = Program::activeDictionary();
        if (!failing)
            window->addEntry();
        typeWord(window, u"precious"_s);
        const QByteArray before = failing ? Program::readFile(path) : QByteArray();

        MessageBox::queueAnswer(MessageBox::Answer::Yes); // no file name queued: the dialog cancels
        bool closed = false; // File Exit: whether the program went on shows below
        if (way == u"Close")
            closed = window->close();
        else if (way == u"File Exit")
            Program::trigger(u"mnuExit"_s);
        else
            closed = main->close();
        QApplication::processEvents();

        QVERIFY(!closed);
        QVERIFY(window);
        QVERIFY(main->isVisible());
        QCOMPARE(main->dictionaries().size(), 1);
        QCOMPARE(window->model()->cell(0, 1), u"precious"_s);
        QVERIFY(window->isChanged());
        QCOMPARE(FileDialog::requests().size(), 1);
        QCOMPARE(FileDialog::requests().first().kind, FileDialog::Kind::Save);
        if (failing) {
            // The message names the file and the reason, before the dialog; the file is whole.
            QCOMPARE(MessageBox::shown().size(), 2);
            const MessageBox::Shown failure = MessageBox::shown().last();
            QVERIFY2(failure.text.startsWith(u"The file "_s + path + u" could not be saved: "_s), qPrintable(failure.text));
            QVERIFY(failure.text.size() > (u"The file "_s + path + u" could not be saved: "_s).size());
            QCOMPARE(failure.title, u"Error"_s);
            QCOMPARE(Program::readFile(path), before);
        }

        // The user can still save elsewhere and close.
        const QString elsewhere = pathIn(u"kept %1.vcb"_s.arg(QString::fromLatin1(QTest::currentDataTag())));
        FileDialog::queueFileName(elsewhere);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        QVERIFY(window->close());
        QVERIFY(Program::readFile(elsewhere).contains("precious"));
    }

    void failedSaveInTheDutchInterface()
    {
        const QString path = unsavableFile();
        Settings::APL.write(u"1"_s);
        Program::start({path});
        frmDictionary *window = Program::activeDictionary();
        QCOMPARE(APL(), qint16(1));
        typeWord(window, u"kostbaar"_s);
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.startsWith(u"Het bestand "_s + path + u" kon niet worden opgeslagen: "_s));
        QCOMPARE(MessageBox::shown().first().title, u"Fout"_s);
        QCOMPARE(FileDialog::requests().size(), 1); // then Save As
    }

    void savingOverAFileOpenInAnotherWindowIsRefused()
    {
        const QString path = Program::writeFile(u"open.vcb"_s, exampleFile());
        frmMain *main = Program::start({path});
        Program::trigger(u"mnuNewDictionary"_s);
        frmDictionary *other = Program::activeDictionary();
        QCOMPARE(main->dictionaries().size(), 2);
        other->addEntry();
        FileDialog::queueFileName(path);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text,
                 u"The file "_s + path + u" is open in another window. Choose another name."_s);
        QCOMPARE(FileDialog::requests().size(), 2); // asked again, and cancelled
        QCOMPARE(Program::readFile(path), exampleFile());
        QVERIFY(other->isChanged());
        QVERIFY(Documents().slot(other->slot()).path.isEmpty());

        // Its own file is no other window's: Save As over it writes, once Yes replaces it.
        FileDialog::queueFileName(path);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        main->mdiArea()->setActiveSubWindow(main->dictionaries().first());
        typeWord(main->dictionaries().first(), u"puppy"_s);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(Program::readFile(path), exampleFile("puppy"));
    }

    // Save As over an existing file asks; No returns to the dialog and writes nothing, Yes
    // replaces the file.
    void saveAsAsksBeforeReplacing()
    {
        const QString path = Program::writeFile(u"existing.vcb"_s, exampleFile());
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        FileDialog::queueFileName(path);
        MessageBox::queueAnswer(MessageBox::Answer::No);
        Program::trigger(u"mnuSaveDictionaryAs"_s); // then the dialog again, cancelled
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, u"existing.vcb already exists.\r\nDo you want to replace it?"_s);
        QCOMPARE(MessageBox::shown().first().buttons, MessageBox::Buttons::YesNo);
        QCOMPARE(FileDialog::requests().size(), 2);
        QCOMPARE(Program::readFile(path), exampleFile());
        QVERIFY(window->isChanged());

        FileDialog::queueFileName(path);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QVERIFY(Program::readFile(path).contains("New Word"));
        QVERIFY(!window->isChanged());
    }

    // Save As of a dictionary opened from the command line (or the file manager) starts in its
    // file's folder under its name; DefaultDir, left where it was, still serves a new
    // dictionary and Open.
    void saveAsStartsAtTheDictionarysOwnFile()
    {
        const QString path = Program::writeFile(u"school/french/words.vcb"_s, exampleFile());
        Settings::DefaultDir.write(pathIn(u"elsewhere.vcb"_s));
        Program::start({path});
        const QString before = App().DefaultDir;
        FileDialog::queueFileName(QString()); // cancelled
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(FileDialog::requests().size(), 1);
        QCOMPARE(FileDialog::requests().last().initialPath, path);
        QCOMPARE(App().DefaultDir, before);

        Program::trigger(u"mnuNewDictionary"_s);
        FileDialog::queueFileName(QString());
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(QFileInfo(FileDialog::requests().last().initialPath).absolutePath(),
                 QFileInfo(dialogFolderOf(before)).absoluteFilePath());
        FileDialog::queueFileName(QString());
        Program::trigger(u"mnuOpenDictionary"_s);
        QCOMPARE(FileDialog::requests().last().kind, FileDialog::Kind::Open);
        QVERIFY(!FileDialog::requests().last().initialPath.startsWith(QFileInfo(path).absolutePath()));
    }

    // A name typed without an extension is saved as a dictionary file, which the Open dialog
    // shows; the replace question names that file. A name with an extension of its own is kept.
    void saveAsCompletesATypedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << u"test1"_s << u"test1.vcb"_s;
        QTest::newRow("own extension") << u"words.txt"_s << u"words.txt"_s;
        QTest::newRow("in a folder with a dot") << u"lists.2024/test1"_s << u"lists.2024/test1.vcb"_s;
    }

    void saveAsCompletesATypedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QDir().mkpath(pathIn(u"lists.2024"_s));
        Program::writeFile(saved, exampleFile());
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        FileDialog::queueFileName(pathIn(typed));
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text,
                 u"%1 already exists.\r\nDo you want to replace it?"_s.arg(QFileInfo(saved).fileName()));
        QVERIFY(Program::readFile(pathIn(saved)).contains("New Word"));
        QCOMPARE(window->caption(), pathIn(saved));
        QVERIFY(!window->isChanged());
        if (typed != saved)
            QVERIFY(!QFileInfo::exists(pathIn(typed)));
    }

    // The real save dialog completes a typed name with the extension of the file type chosen,
    // also after another type is picked.
    void theRealSaveDialogAddsTheExtensionOfTheChosenType()
    {
        FileDialog::setTestMode(false);
        const QString folder = TestEnvironment::rootPath();
        const auto typeAndSave = [](const QString &name, int type) {
            Dialogs::whenModal([name, type](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                QVERIFY(dialog);
                if (type > 0)
                    dialog->selectNameFilter(dialog->nameFilters().value(type));
                auto *box = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
                QVERIFY(box);
                box->setText(name);
                QMetaObject::invokeMethod(dialog, "accept");
            });
        };
        const QString filter = u"KVTML files (*.kvtml);;CSV files (*.csv)"_s;
        typeAndSave(u"test1"_s, 0);
        QCOMPARE(FileDialog::getSaveFileName(nullptr, QString(), folder, filter), folder + u"/test1.kvtml"_s);
        int chosen = -1;
        typeAndSave(u"test2"_s, 1);
        QCOMPARE(FileDialog::getSaveFileName(nullptr, QString(), folder, filter, &chosen), folder + u"/test2.csv"_s);
        QCOMPARE(chosen, 1);
        typeAndSave(u"notes.txt"_s, 1);
        QCOMPARE(FileDialog::getSaveFileName(nullptr, QString(), folder, filter), folder + u"/notes.txt"_s);
    }

    // The real file dialog is Qt's own and speaks the interface language.
    void theFileDialogFollowsTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << 0 << u"Save As"_s << u"Cancel"_s;
        QTest::newRow("Dutch") << 1 << u"Opslaan als"_s << u"Annuleren"_s;
    }

    void theFileDialogFollowsTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        Settings::APL.write(QString::number(language));
        Program::start();
        FileDialog::setTestMode(false);
        QString dialogTitle;
        QStringList buttons;
        Dialogs::whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            dialogTitle = dialog->windowTitle();
            for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                buttons.append(button->text());
            QMetaObject::invokeMethod(dialog, "reject");
        });
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(dialogTitle, title);
        QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(u'|')));
        QVERIFY(Program::activeDictionary()->isChanged() == false);
    }

    // Where the file dialogs start: in the folder of DefaultDir, the path chosen last, with its
    // file name proposed.
    void dialogsStartInTheFolderOfTheLastChoice()
    {
        const QString opened = Program::writeFile(u"plain/a.vcb"_s, exampleFile());
        Settings::DefaultDir.write(pathIn(u"plain"_s)); // a folder: taken as it is
        Program::start();
        FileDialog::queueFileName(opened);
        Program::trigger(u"mnuOpenDictionary"_s);
        QCOMPARE(FileDialog::requests().last().initialPath, pathIn(u"plain"_s));
        QCOMPARE(App().DefaultDir, opened);

        // Save As of another dictionary starts beside the file opened last, with its name.
        Program::trigger(u"mnuNewDictionary"_s);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(FileDialog::requests().last().kind, FileDialog::Kind::Save);
        QCOMPARE(FileDialog::requests().last().initialPath, opened);

        const QString saved = pathIn(u"other/b.vcb"_s);
        QDir().mkpath(pathIn(u"other"_s));
        FileDialog::queueFileName(saved);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QVERIFY(QFile::exists(saved));
        Program::trigger(u"mnuImportDictionary"_s);
        QCOMPARE(FileDialog::requests().last().initialPath, saved);

        // A folder that is gone gives way to the home folder, keeping the name.
        QVERIFY(QDir(pathIn(u"other"_s)).removeRecursively());
        Program::trigger(u"mnuOpenDictionary"_s);
        QCOMPARE(FileDialog::requests().last().initialPath, QDir::home().filePath(u"b.vcb"_s));
    }

    // A folder that cannot be written leaves no room for a temporary file: a writable file in it
    // is written in place, and the copy kept of it meanwhile is gone afterwards.
    void writableFileInAFolderThatCannotBeWritten()
    {
        const QString path = Program::writeFile(u"locked/words.vcb"_s, exampleFile());
        const LockedFolder locked(pathIn(u"locked"_s));
        if (!locked.isActive())
            QSKIP("this user can write into any folder");
        Program::start({path});
        typeWord(Program::activeDictionary(), u"puppy"_s);
        Program::trigger(u"mnuSaveDictionary"_s);
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(Program::readFile(path), exampleFile("puppy"));
        QVERIFY(!Program::activeDictionary()->isChanged());
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(QDir(keptCopiesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

WORDFOLIO_TEST(SavingTests);
#include "SavingTests.moc"
