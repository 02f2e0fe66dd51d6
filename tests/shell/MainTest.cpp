// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "FileSizeLimit.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "texts/InterfaceLanguage.h"
#include "platform/Process.h"
#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/Main.h"
#include "symbols/SymbolTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace {

// Answers the name prompt: checks it cannot be cancelled and refuses an empty name first.
std::function<void(QWidget *)> answerNamePrompt(const QString &name, bool *checked)
{
    return [name, checked](QWidget *dialog) {
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("txtText"));
        *checked = cancel && !cancel->isEnabled() && dialog->windowTitle() == QStringLiteral("Username");
        QTest::keyClick(dialog, Qt::Key_Escape);
        *checked = *checked && dialog->isVisible();
        // The required prompt cannot be put out of sight: minimised, it comes straight back.
        *checked = *checked && !(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        dialog->showMinimized();
        QApplication::processEvents();
        QApplication::processEvents();
        *checked = *checked && !dialog->isMinimized() && dialog->isVisible();
        ok->click(); // empty: refused
        *checked = *checked && dialog->isVisible()
                   && !MessageBox::shown().isEmpty()
                   && MessageBox::shown().last().text == QStringLiteral("You have to enter something.");
        text->setText(name);
        ok->click();
    };
}

// What the settings file holds, read as a new run reads it.
QByteArray dictionaryBytes()
{
    const QByteArray next = "<-WF->Next<-WF->";
    return "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n1" + next
           + "dog" + next + "hond" + next + "[EOF]\r\n";
}

QStringList storedKeys()
{
    SettingsStore::reload();
    return SettingsStore::storedKeys();
}

} // namespace

class MainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void firstStartAsksForTheNameAndUsesTheDefaults()
    {
        bool promptBehaved = false;
        QStringList shown;
        Dialogs::inTurn({answerNamePrompt(QStringLiteral("Anna"), &promptBehaved),
                         [&shown](QWidget *tip) {
                             shown.append(tip->objectName());
                             QTest::keyClick(tip, Qt::Key_Escape);
                         },
                         [&shown](QWidget *start) {
                             shown.append(start->objectName());
                             QTest::keyClick(start, Qt::Key_Return); // "Create a new file" is chosen
                         }});
        QVERIFY(Main({}));
        QVERIFY(promptBehaved);
        // The name first, then the tip of the day, then the start-up dialog.
        QCOMPARE(shown, QStringList({QStringLiteral("frmTip"), QStringLiteral("frmSelectFile")}));

        frmMain *main = MainWindow();
        QVERIFY(main && main->isVisible());
        // A maximised dictionary window adds its caption to the frame's, as MDI frames do.
        QVERIFY(main->windowTitle().startsWith(QStringLiteral("Wordfolio")));
        QVERIFY(main->isMaximized());
        QCOMPARE(main->panelText(1), QStringLiteral("Wordfolio is being used by Anna"));
        QCOMPARE(main->panelText(3), QStringLiteral("For help press F1"));
        QVERIFY(main->toolbar(0)->isVisibleTo(main) && main->toolbar(1)->isVisibleTo(main));
        QVERIFY(main->statusBar()->isVisibleTo(main));

        QCOMPARE(Settings::UserName.text(), QStringLiteral("Anna"));
        QCOMPARE(Settings::AppVersion.text(), QStringLiteral("02000106"));
        QCOMPARE(Settings::AppPath.text(), TestEnvironment::programFolder());
        // Nothing else is written at start-up.
        QStringList keys = storedKeys();
        keys.sort();
        // OK in the start-up dialog writes its check box.
        QCOMPARE(keys, QStringList({QStringLiteral("AppInfo/AppPath"), QStringLiteral("AppInfo/AppVersion"),
                                    QStringLiteral("Settings/ShowSF"), QStringLiteral("UserInfo/UserName")}));
        QCOMPARE(App().mode, AppMode::DictionaryOpen);

        QCOMPARE(App().listFont.name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(App().listFont.size, QStringLiteral("8"));
        QVERIFY(App().ShowGrid && !App().listFont.bold);
        QCOMPARE(CurrentSymbolLanguage(), QStringLiteral("Algemeen"));
        QVERIFY(QFile::exists(SymbolFilePath()));

        // A new dictionary from the start-up dialog.
        QCOMPARE(main->dictionaries().size(), 1);
        QCOMPARE(main->dictionaries().first()->caption(), QStringLiteral("Dictionary1"));
        QVERIFY(main->dictionaries().first()->isMaximized());
        QVERIFY(Program::action(QStringLiteral("mnuEdit"))->isVisible());
    }

    void dutchSystemStartsInDutchUnlessStoredOtherwise()
    {
        SystemLanguage::setLocaleOverride(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QVERIFY(Program::start({}, QStringLiteral("Bram")));
        QCOMPARE(APL(), qint16(1));
        QCOMPARE(Program::menu(QStringLiteral("mnuFile"))->title(), QStringLiteral("&Bestand"));
        QCOMPARE(MainWindow()->panelText(1), QStringLiteral("Wordfolio wordt gebruikt door Bram"));
        // Qt's own buttons and dialogs speak the interface language too, and switch with it.
        const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QCOMPARE(yes(), QStringLiteral("&Ja"));
        QCOMPARE(cancel(), QStringLiteral("Annuleren"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Opslaan als"));
        setInterfaceLanguage(0);
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        setInterfaceLanguage(1);
        QCOMPARE(cancel(), QStringLiteral("Annuleren"));

        TestEnvironment::reset();
        SystemLanguage::setLocaleOverride(QLocale(QLocale::Dutch, QLocale::Belgium));
        QVERIFY(Program::start({}, QStringLiteral("Bram")));
        QCOMPARE(APL(), qint16(0));
        QCOMPARE(Program::menu(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    }

    void unreadableSettingOffersTheRepair()
    {
        Settings::UserName.write(QStringLiteral("Anna"));
        Settings::Width.write(QStringLiteral("wide"));
        Settings::ShowGrid.write(QStringLiteral("0"));
        MessageBox::queueAnswer(MessageBox::Answer::No);
        // Declined before the main window was shown: the program ends.
        QVERIFY(!Main({}));
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown offer = MessageBox::shown().first();
        QCOMPARE(offer.title, QStringLiteral("Error"));
        QCOMPARE(offer.icon, MessageBox::Icon::Stop);
        QCOMPARE(offer.buttons, MessageBox::Buttons::YesNo);
        QVERIFY(offer.text.startsWith(QStringLiteral("Wordfolio detected an unexpected error. Wordfolio can try")));
        QVERIFY(offer.text.contains(QStringLiteral("Wordfolio.\r\nWould you like to do that?\r\n(If the problem")));
        // No: nothing changed.
        QCOMPARE(Settings::Width.text(), QStringLiteral("wide"));
        QCOMPARE(Settings::ShowGrid.text(), QStringLiteral("0"));
    }

    void repairResetsOptionsAndSymbols()
    {
        Settings::UserName.write(QStringLiteral("Anna"));
        Settings::Top.write(QStringLiteral("high"));
        QFile symbols(SymbolFilePath());
        QVERIFY(symbols.open(QIODevice::WriteOnly));
        symbols.write("Wordfolio Symbol File\r\n 1 \r\nEigen\r\nx\r\nx\r\n");
        symbols.close();

        int endedWith = -1;
        Process::setEndHandler([&endedWith](int code) { endedWith = code; });
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        QVERIFY_THROWS_EXCEPTION(Process::Ended, Main({}));
        Process::setEndHandler([](int) {});

        QCOMPARE(endedWith, 0);
        QVERIFY(storedKeys().isEmpty());
        QCOMPARE(Symbols().count, qint16(13));
        QVERIFY(symbols.open(QIODevice::ReadOnly));
        QVERIFY(symbols.readAll().startsWith("Wordfolio Symbol File\r\n 13 \r\nAlgemeen\r\n"));
    }

    // A symbol file that cannot be used costs the standard symbols, never the settings: start-up
    // names the file and the reason and goes on. A damaged file is kept and told about once.
    void aSymbolFileThatCannotBeUsedCostsOnlyTheSymbols_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("dutch");
        QTest::addColumn<QString>("message"); // %1 the symbol file, %2 the kept copy
        QTest::addColumn<bool>("toldAgain");  // at the next start

        QTest::newRow("full disk") << QStringLiteral("full disk") << false
                                   << QStringLiteral("The symbol file %1 could not be written: File too large\r\n"
                                                     "Wordfolio uses the standard symbols.")
                                   << false;
        QTest::newRow("full disk, Dutch") << QStringLiteral("full disk") << true
                                          << QStringLiteral("Het symbolenbestand %1 kon niet worden geschreven: File too large\r\n"
                                                            "Wordfolio gebruikt de standaardsymbolen.")
                                          << false;
        QTest::newRow("damaged") << QStringLiteral("damaged") << false
                                 << QStringLiteral("The symbol file %1 was damaged. It has been kept as %2, and Wordfolio "
                                                   "uses the standard symbols.")
                                 << false;
        QTest::newRow("damaged, Dutch") << QStringLiteral("damaged") << true
                                        << QStringLiteral("Het symbolenbestand %1 was beschadigd. Het is bewaard als %2 en "
                                                          "Wordfolio gebruikt de standaardsymbolen.")
                                        << false;
        QTest::newRow("not a file") << QStringLiteral("not a file") << false
                                    << QStringLiteral("The symbol file %1 could not be read: file to open is a directory\r\n"
                                                      "Wordfolio uses the standard symbols and leaves the file as it is.")
                                    << true;
    }

    void aSymbolFileThatCannotBeUsedCostsOnlyTheSymbols()
    {
        QFETCH(QString, fault);
        QFETCH(bool, dutch);
        QFETCH(QString, message);
        QFETCH(bool, toldAgain);
        Settings::UserName.write(QStringLiteral("Anna"));
        Settings::ShowTips.write(QStringLiteral("0"));
        Settings::ShowSF.write(QStringLiteral("0"));
        Settings::APL.write(dutch ? QStringLiteral("1") : QStringLiteral("0"));
        const QString path = SymbolFilePath();
        const QByteArray damaged = "Wordfolio Symbol File\r\n 2 \r\nEigen\r\n\xe9\r\n";
        if (fault == QLatin1String("damaged"))
            Program::writeFile(QDir(TestEnvironment::rootPath()).relativeFilePath(path), damaged);
        if (fault == QLatin1String("not a file"))
            QVERIFY(QDir().mkpath(path));

        bool started = false;
        {
            std::optional<FileSizeLimit> full;
            if (fault == QLatin1String("full disk"))
                full.emplace(64);
            started = Main({});
        }
        QVERIFY(started && MainWindow()->isVisible());
        QCOMPARE(Dialogs::shownTexts(), QStringList{message.arg(path, path + QStringLiteral(".damaged"))});
        QCOMPARE(MessageBox::shown().first().title, dutch ? QStringLiteral("Fout") : QStringLiteral("Error"));
        QCOMPARE(Symbols().count, qint16(13));
        QCOMPARE(CurrentSymbolLanguage(), QStringLiteral("Algemeen"));
        QCOMPARE(MainWindow()->dictionaries().size(), 1);
        if (fault == QLatin1String("damaged"))
            QCOMPARE(Program::readFile(path + QStringLiteral(".damaged")), damaged);
        setInterfaceLanguage(0);

        // The settings are all there, for this start and the next.
        QVERIFY(storedKeys().contains(QStringLiteral("UserInfo/UserName")));
        QCOMPARE(Settings::UserName.text(), QStringLiteral("Anna"));
        QCOMPARE(Settings::APL.text(), dutch ? QStringLiteral("1") : QStringLiteral("0"));
        MainWindow()->close();
        MessageBox::clearShown();
        DiscardMainWindow();
        QVERIFY(Main({}));
        QCOMPARE(MessageBox::shown().isEmpty(), !toldAgain);
        QCOMPARE(QFileInfo(path).isDir(), fault == QLatin1String("not a file"));
        setInterfaceLanguage(0);
    }

    // A relative path on the command line is the file in the folder the program started in,
    // and is kept as its absolute path: the window's slot, its caption and the recent files
    // name it from any folder. A file called "leeg" is a file like any other: it keeps its slot,
    // New Dictionary takes the next one, and Exit asks about its changes.
    void commandLinePathsBecomeAbsolute_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("file"); // in the starting folder
        QTest::newRow("plain name") << QStringLiteral("words.vcb") << QStringLiteral("words.vcb");
        QTest::newRow("the old free-slot marker") << QStringLiteral("leeg") << QStringLiteral("leeg");
        QTest::newRow("through a folder and back") << QStringLiteral("sub/../my words.vcb")
                                                   << QStringLiteral("my words.vcb");
    }

    void commandLinePathsBecomeAbsolute()
    {
        QFETCH(QString, argument);
        QFETCH(QString, file);
        const QString absolute = Program::writeFile(QStringLiteral("start/") + file, dictionaryBytes());
        QVERIFY(QDir().mkpath(QFileInfo(absolute).absolutePath() + QStringLiteral("/sub")));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QFileInfo(absolute).absolutePath()));
        const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
        QVERIFY(Program::start({argument}));
        QVERIFY(QDir::setCurrent(before));

        QCOMPARE(MessageBox::shown().size(), 0);
        QCOMPARE(Documents().OpenCount(), 1);
        QCOMPARE(Documents().active().path, absolute);
        frmDictionary *opened = Program::activeDictionary();
        QCOMPARE(opened->windowTitle(), absolute);
        Program::trigger(QStringLiteral("mnuNewDictionary"));
        QCOMPARE(Documents().ActiveSlot, 1);
        QCOMPARE(Documents().OpenCount(), 2);

        opened->setChanged(true);
        MessageBox::queueAnswer(MessageBox::Answer::Cancel);
        QVERIFY(!MainWindow()->close());
        QCOMPARE(Dialogs::shownTexts(),
                 QStringList{QStringLiteral("Do you want to save the changes you made to %1?").arg(absolute)});
        MessageBox::queueAnswer(MessageBox::Answer::No);
        QVERIFY(MainWindow()->close());
        SettingsStore::reload();
        QCOMPARE(Settings::RecentFile(0).text(), absolute);
    }

    void commandLineIsOnePathAndSuppressesTheNewDictionary()
    {
        Settings::UserName.write(QStringLiteral("Anna"));
        Settings::ShowTips.write(QStringLiteral("0"));
        // ShowSF keeps its default, 1: the command line suppresses the start-up dialog all the same.
        QVERIFY(Main({QStringLiteral("My"), QStringLiteral("Words.vcb")}));
        // The file does not exist: the open routine says so, and no new dictionary follows.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, QStringLiteral("File not found."));
        QCOMPARE(MainWindow()->dictionaries().size(), 0);
        QVERIFY(!Program::action(QStringLiteral("mnuEdit"))->isVisible());
    }
};

WORDFOLIO_TEST(MainTest);
#include "MainTest.moc"
