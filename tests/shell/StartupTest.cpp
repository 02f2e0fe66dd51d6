// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/ui/frmDictionary.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Dialogs::child;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

QString dictionaryFile(const QString &name)
{
    return Program::writeFile(name, "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n1"
                                        + kSeparator + "dog" + kSeparator + "hond" + kSeparator + "[EOF]\r\n");
}

// Starts with the stored user name, no tip and the start-up dialog, which act() drives.
bool startWithDialog(std::function<void(QWidget *)> act)
{
    Settings::UserName.write(u"Anna"_s);
    Settings::ShowTips.write(u"0"_s);
    bool seen = false;
    Dialogs::whenModal([act = std::move(act), &seen](QWidget *dialog) {
        seen = dialog->objectName() == u"frmSelectFile"_s;
        act(dialog);
    });
    return Main({}) && seen;
}

QStringList captions(frmMain *main)
{
    QStringList shown;
    for (int n = 0; n < 5; ++n) {
        QAction *entry = main->recentFileEntry(n);
        if (entry->isVisible())
            shown.append(entry->text());
    }
    return shown;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void startDialogChoices_data()
    {
        QTest::addColumn<QString>("choice");   // the option, "cancel", or "double-click"
        QTest::addColumn<bool>("clearShow");   // clear "Show this screen at startup" first
        QTest::addColumn<QString>("fileChosen"); // the file dialog's answer for an existing file
        QTest::addColumn<QString>("opened");   // the caption of the one window afterwards, or empty
        QTest::addColumn<QString>("storedShowSF"); // empty: not written
        QTest::addColumn<AppMode>("mode");

        QTest::newRow("new file") << u"optNewDictionary"_s << false << QString() << u"Dictionary1"_s << u"1"_s
                                  << AppMode::DictionaryOpen;
        QTest::newRow("new file, not again") << u"optNewDictionary"_s << true << QString() << u"Dictionary1"_s
                                             << u"0"_s << AppMode::DictionaryOpen;
        QTest::newRow("existing file") << u"optOpenDictionary"_s << false << u"chosen.vcb"_s << u"chosen.vcb"_s
                                       << u"1"_s << AppMode::DictionaryOpen;
        QTest::newRow("existing file, dialog cancelled")
            << u"optOpenDictionary"_s << false << QString() << QString() << u"1"_s << AppMode::DictionaryOpen;
        QTest::newRow("recent file") << u"optRecentFile"_s << false << QString() << u"second.vcb"_s << u"1"_s
                                     << AppMode::DictionaryOpen;
        QTest::newRow("cancel") << u"cancel"_s << true << QString() << QString() << QString() << AppMode::Idle;
        QTest::newRow("double-click new file")
            << u"double-click"_s << false << QString() << u"Dictionary1"_s << u"1"_s << AppMode::DictionaryOpen;
    }

    void startDialogChoices()
    {
        QFETCH(QString, choice);
        QFETCH(bool, clearShow);
        QFETCH(QString, fileChosen);
        QFETCH(QString, opened);
        QFETCH(QString, storedShowSF);
        QFETCH(AppMode, mode);

        const QString first = dictionaryFile(u"first.vcb"_s);
        const QString second = dictionaryFile(u"second.vcb"_s);
        Settings::RecentFile(0).write(first);
        Settings::RecentFile(1).write(second);
        if (choice == u"optOpenDictionary"_s)
            FileDialog::queueFileName(fileChosen.isEmpty() ? QString() : dictionaryFile(fileChosen));

        QVERIFY(startWithDialog([&](QWidget *dialog) {
            QCOMPARE(App().mode, AppMode::StartDialog);
            auto *show = child<QCheckBox>(dialog, u"chkShow"_s);
            QVERIFY(show->isChecked());
            if (clearShow)
                show->click();
            auto *list = child<QComboBox>(dialog, u"cmbRecentFiles"_s);
            QVERIFY(!list->isEnabled()); // until "Open a recent file" is chosen
            if (choice == u"cancel"_s) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (choice == u"double-click"_s) {
                auto *option = child<QRadioButton>(dialog, u"optNewDictionary"_s);
                QTest::mouseDClick(option, Qt::LeftButton, {}, option->rect().center());
            } else {
                child<QRadioButton>(dialog, choice)->click();
                if (choice == u"optRecentFile"_s) {
                    QVERIFY(list->isEnabled());
                    QCOMPARE(list->count(), 2);
                    list->setCurrentIndex(1);
                }
                child<QPushButton>(dialog, u"cmdOK"_s)->click();
            }
        }));

        frmMain *main = MainWindow();
        QCOMPARE(main->dictionaries().size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QVERIFY(main->dictionaries().first()->caption().endsWith(opened));
        QCOMPARE(Settings::ShowSF.isStored() ? Settings::ShowSF.text() : QString(), storedShowSF);
        QCOMPARE(App().mode, mode);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void recentChoiceNeedsRecentFiles()
    {
        Settings::RecentFile(0).write(TestEnvironment::rootPath() + u"/gone.vcb"_s); // cleaned away
        QVERIFY(startWithDialog([](QWidget *dialog) {
            auto *recent = child<QRadioButton>(dialog, u"optRecentFile"_s);
            QVERIFY(!recent->isEnabled());
            QCOMPARE(child<QComboBox>(dialog, u"cmbRecentFiles"_s)->count(), 0);
            QCOMPARE(child<QPushButton>(dialog, u"cmdHelp"_s)->text(), u"&Help"_s);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QCOMPARE(MainWindow()->dictionaries().size(), 0);
    }

    // A message at start-up (here: the background picture is gone) comes after the splash
    // has closed, never behind or under it.
    void splashClosesBeforeAStartUpMessage()
    {
        setSplashShown(true);
        Settings::UserName.write(u"Anna"_s);
        Settings::ShowTips.write(u"0"_s);
        Settings::PicturePath.write(u"/nowhere/gone.png"_s);
        QVERIFY(Main({dictionaryFile(u"given.vcb"_s)}));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, u"The background picture cannot be found. Check the path."_s);
        QVERIFY2(!MessageBox::shown().first().windows.contains(u"frmSplash"_s),
                 qPrintable(MessageBox::shown().first().windows.join(u' ')));
        QVERIFY(MessageBox::shown().first().windows.contains(u"frmMain"_s));
    }

    void commandLineSkipsTheStartDialog()
    {
        const QString path = dictionaryFile(u"given.vcb"_s);
        Settings::UserName.write(u"Anna"_s);
        Settings::ShowTips.write(u"0"_s);
        QVERIFY(Main({path})); // a start-up dialog would wait here for ever
        QCOMPARE(MainWindow()->dictionaries().size(), 1);
        QCOMPARE(captions(MainWindow()).value(0), u"&1. %1/.../given.vcb"_s.arg(path.section(u'/', 0, 1)));
    }

    // The first start shows tip and start-up dialog; both switched off, the second shows neither.
    void secondStartRemembersBothChoices()
    {
        const QString tips = QDir(TestEnvironment::programFolder()).filePath(u"tips0.txt"_s);
        QFile file(tips);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Press F1 for help.\r\n");
        file.close();
        Settings::UserName.write(u"Anna"_s);
        QString tipShown;
        Dialogs::inTurn({[&tipShown](QWidget *tip) {
                             tipShown = tip->findChild<QWidget *>(u"lblTipText"_s)->property("text").toString();
                             child<QCheckBox>(tip, u"chkLoadTipsAtStartup"_s)->click();
                             QTest::keyClick(tip, Qt::Key_Escape);
                         },
                         [](QWidget *start) {
                             child<QCheckBox>(start, u"chkShow"_s)->click();
                             QTest::keyClick(start, Qt::Key_Return);
                         }});
        QVERIFY(Main({}));
        QCOMPARE(tipShown, u"Press F1 for help."_s);
        QCOMPARE(Settings::ShowTips.text(), u"0"_s);
        QCOMPARE(Settings::ShowSF.text(), u"0"_s);

        DiscardMainWindow();
        QVERIFY(Main({}));
        QCOMPARE(MainWindow()->dictionaries().size(), 1);
        QCOMPARE(MainWindow()->dictionaries().first()->caption(), u"Dictionary1"_s);
    }

    void recentFilesMenu()
    {
        const QString a = dictionaryFile(u"a.vcb"_s);
        const QString b = dictionaryFile(u"b.vcb"_s);
        QDir(TestEnvironment::programFolder()).mkdir(u"My Dictionaries"_s);
        const QString sample = QDir(TestEnvironment::programFolder()).filePath(u"My Dictionaries/Getallen.vcb"_s);
        QVERIFY(QFile::copy(a, sample));
        Settings::RecentFile(0).write(a);
        Settings::RecentFile(1).write(TestEnvironment::rootPath() + u"/gone.vcb"_s);
        Settings::RecentFile(2).write(u"DemoFile"_s);
        Settings::RecentFile(3).write(b);

        frmMain *main = Program::start();
        const QString top = a.section(u'/', 0, 1);
        QCOMPARE(captions(main), QStringList({u"&1. %1/.../a.vcb"_s.arg(top), u"&2. %1/.../Getallen.vcb"_s.arg(top),
                                              u"&3. %1/.../b.vcb"_s.arg(top)}));
        QVERIFY(main->recentFilesSeparator()->isVisible());

        // Opening entry 3 puts it first.
        Program::trigger(u"mnuRecentFiles_2"_s);
        QCOMPARE(Program::activeDictionary()->caption(), b);
        QCOMPARE(captions(main).value(0), u"&1. %1/.../b.vcb"_s.arg(top));
        QCOMPARE(captions(main).size(), 3);

        // A file removed behind the program's back: the message, and the entry goes.
        QVERIFY(QFile::remove(a));
        Program::trigger(u"mnuRecentFiles_1"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, u"File not found."_s);
        QCOMPARE(captions(main), QStringList({u"&1. %1/.../b.vcb"_s.arg(top), u"&2. %1/.../Getallen.vcb"_s.arg(top)}));

        // Written back at exit, the key after the last file emptied.
        main->close();
        QCOMPARE(Settings::RecentFile(0).text(), b);
        QCOMPARE(Settings::RecentFile(1).text(), sample);
        QCOMPARE(Settings::RecentFile(2).text(), QString());
    }

    // OK in the options keeps the files of this run in the menu, with the entries switched off
    // and on again as well, and they are stored at exit.
    void optionsKeepTheRecentFilesOfThisRun()
    {
        const QString a = dictionaryFile(u"a.vcb"_s);
        const QString b = dictionaryFile(u"b.vcb"_s);
        frmMain *main = Program::start({a});
        FileDialog::queueFileName(b);
        Program::trigger(u"mnuOpenDictionary"_s);
        QCOMPARE(Program::activeDictionary()->caption(), b);
        const QStringList both = captions(main);
        QCOMPARE(both.size(), 2);
        QVERIFY(both.first().endsWith(u"b.vcb"_s));

        const auto closeOptions = [](bool recentFiles) {
            Dialogs::whenModal([recentFiles](QWidget *dialog) {
                child<QCheckBox>(dialog, u"chkRecentFiles"_s)->setChecked(recentFiles);
                child<QPushButton>(dialog, u"cmdOk"_s)->click();
            });
            Program::trigger(u"mnuOptions"_s);
        };
        closeOptions(true);
        QCOMPARE(captions(main), both);
        closeOptions(false);
        QVERIFY(captions(main).isEmpty());
        QVERIFY(!main->recentFilesSeparator()->isVisible());
        closeOptions(true);
        QCOMPARE(captions(main), both);
        QVERIFY(main->recentFilesSeparator()->isVisible());

        main->close();
        QCOMPARE(Settings::RecentFile(0).text(), b);
        QCOMPARE(Settings::RecentFile(1).text(), a);
        main = Program::start();
        QCOMPARE(captions(main), both);
    }

    void hiddenRecentFilesAreStillKept()
    {
        const QString a = dictionaryFile(u"a.vcb"_s);
        Settings::ShowRecentFiles.write(u"0"_s);
        frmMain *main = Program::start({a});
        QVERIFY(captions(main).isEmpty());
        QVERIFY(!main->recentFilesSeparator()->isVisible());
        main->close();
        QCOMPARE(Settings::RecentFile(0).text(), a);

        // An empty store: no entries and no separator.
        TestEnvironment::reset();
        main = Program::start();
        QVERIFY(captions(main).isEmpty());
        QVERIFY(!main->recentFilesSeparator()->isVisible());
    }
};

WORDFOLIO_TEST(StartupTest);
#include "StartupTest.moc"
