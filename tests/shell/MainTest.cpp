#include "Dialogs.h"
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

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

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
        QCOMPARE(main->dictionaries().first()->windowTitle(), QStringLiteral("Dictionary1"));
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
