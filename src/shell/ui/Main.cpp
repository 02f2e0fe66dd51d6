#include "shell/ui/Main.h"

#include "document/AppState.h"
#include "document/DocumentSlots.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/frmInp.h"
#include "language/InterfaceLanguage.h"
#include "language/TextTables.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/FindPrintCommands.h"
#include "shell/ui/HelpCommands.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmPicture.h"
#include "shell/ui/OptionsCommands.h"
#include "shell/ui/RecentFiles.h"
#include "symbols/SymbolTable.h"

#include <QApplication>
#include <QMdiArea>
#include <QToolBar>
#include <QStatusBar>

namespace {

// The main window lives for the whole run once start-up has made it.
std::unique_ptr<frmMain> &mainWindowOwner()
{
    static std::unique_ptr<frmMain> window;
    return window;
}

// Steps 7 to 25 of start-up. Any failure throws and leads to the repair offer.
void startWindows()
{
    AppState &app = App();
    // The splash window joins here with the start-up dialog.
    LoadInterfaceTexts();

    Settings::AppPath.write(ProgramFolder::path());
    Settings::AppVersion.write(QString::fromLatin1(Settings::AppVersionText));

    if (!mainWindowOwner()) {
        mainWindowOwner() = std::make_unique<frmMain>();
        OptionsCommands::connectTo(*mainWindowOwner());
        FindPrintCommands::connectTo(*mainWindowOwner());
        HelpCommands::connectTo(*mainWindowOwner());
    }
    frmMain *main = mainWindowOwner().get();
    main->placeFromSettings();

    app.listFont.name = Settings::FontName.text();
    app.listFont.size = Settings::FontSize.text();
    app.listFont.bold = Settings::FontBold.toBoolean();
    app.listFont.italic = Settings::FontItalic.toBoolean();
    app.listFont.underline = Settings::FontUnderline.toBoolean();
    app.picturePath = Settings::PicturePath.text();
    app.stretch = Settings::Stretch.toBoolean();
    app.soundGood = Settings::SoundGood.text();
    app.soundWrong = Settings::SoundWrong.text();
    app.ShowGrid = Settings::ShowGrid.toBoolean();
    app.showStartDialog = Settings::ShowSF.equalsOne();
    app.DefaultDir = Settings::readDefaultDir();
    app.UserName = Settings::UserName.text();

    main->toolbar(0)->setVisible(Settings::ShowToolbar0.toBoolean());
    main->toolbar(1)->setVisible(Settings::ShowToolbar1.toBoolean());
    main->statusBar()->setVisible(Settings::ShowStatusbar.toBoolean());

    LoadSymbols();
    LoadRecentFiles();
    // The file-association check (when CheckExtension equals 1) and the plug-ins menu join
    // here with their features.
    app.helpFile = ProgramFolder::filePath(QStringLiteral("Help") + QString::number(APL()));
    Documents() = DocumentSlots();
    CurrentSymbolLanguage() = Symbols().count > 0 ? Symbols().rows[0].language : QString();
    main->EnableDocumentCommands(false);
    // The start-up dialog is made here, and the background picture placed, with their features.

    main->showAsStored();
    if (frmPicture *picture = main->mdiArea()->findChild<frmPicture *>())
        picture->SetPicture();

    app.mode = AppMode::Idle;
    if (app.UserName.isEmpty()) {
        app.UserName = ShowInputDialog(false, InputTexts::active().userNameTitle,
                                       InputTexts::active().userNamePrompt, QString(), main);
        Settings::UserName.write(app.UserName);
    }
    main->showUserName();
    // The tip of the day joins here (when ShowTips equals 1).
}

// A start-up step failed: the repair offer. Declined, the run goes on only with a main window on
// screen.
bool repairOrGoOn()
{
    OfferSettingsRepair();
    frmMain *main = mainWindowOwner().get();
    return main && main->isVisible();
}

} // namespace

bool Main(const QStringList &arguments)
{
    AppState &app = App();
    app.mode = AppMode::Starting;
    app.systemDefaultLanguage = SystemLanguage::defaultInterfaceLanguage();
    setInterfaceLanguage(Settings::readApl(app.systemDefaultLanguage));
    LoadStartupTexts();

    try {
        startWindows();
    } catch (const StartupFailure &) {
        return repairOrGoOn();
    } catch (const SymbolFileError &) {
        return repairOrGoOn();
    }

    // From here a failing step is skipped; the open routine reports its own failures.
    const QString commandLine = arguments.join(QLatin1Char(' '));
    if (!commandLine.isEmpty()) {
        app.PendingPath = commandLine;
        OpenDictionary(*mainWindowOwner());
    } else {
        // The start-up dialog (when ShowSF equals 1) joins here with its feature.
        NewDictionaryCommand(*mainWindowOwner());
    }
    return true;
}

bool OfferSettingsRepair()
{
    const MessageTextsRecord &texts = MessageTexts::active();
    const MessageBox::Answer answer = MessageBox::show(texts.settingsRepair, texts.errorTitle, MessageBox::Icon::Stop,
                                                       MessageBox::Buttons::YesNo, MainWindow());
    if (answer != MessageBox::Answer::Yes)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        WriteDefaultSymbols();
    } catch (const SymbolFileError &) {
        // The settings are reset all the same; the next start tries the symbols again.
    }
    SettingsStore::deleteAll();
    QApplication::restoreOverrideCursor();
    Process::endNow(0);
}

void DiscardMainWindow()
{
    mainWindowOwner().reset();
}
