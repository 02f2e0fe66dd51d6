// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/Main.h"

#include "memory/LearningMemory.h"
#include "document/AppState.h"
#include "document/DocumentSlots.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/frmInp.h"
#include "texts/InterfaceLanguage.h"
#include "texts/TextTables.h"
#include "platform/Process.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/IconCachingStyle.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "desktop/ui/Associate.h"
#include "shell/ui/FindPrintCommands.h"
#include "shell/ui/HelpCommands.h"
#include "shell/ui/KeptCopies.h"
#include "shell/ui/MemoryCommands.h"
#include "shell/ui/frmMain.h"
#include "shell/RecentFilesList.h"
#include "shell/ui/frmPicture.h"
#include "shell/ui/frmSelectFile.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/frmTip.h"
#include "shell/ui/OptionsCommands.h"
#include "shell/ui/RecentFiles.h"
#include "shell/ui/SettingsReport.h"
#include "shell/ui/TestCommands.h"
#include "symbols/SymbolTable.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLayout>
#include <QTimer>
#include <QWindow>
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

// Quits a wait once the watched window is on screen.
class ExposeWatcher : public QObject
{
public:
    ExposeWatcher(QWindow *window, QEventLoop *wait)
        : m_window(window)
        , m_wait(wait)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window->isExposed())
            m_wait->quit();
        return false;
    }

private:
    QWindow *m_window;
    QEventLoop *m_wait;
};

// Lets the window system put a shown window on screen; a moment at most, so a window system
// that never shows it cannot hold start-up up.
void waitUntilOnScreen(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle || handle->isExposed() || window.isMinimized())
        return;
    QEventLoop wait;
    ExposeWatcher watcher(handle, &wait);
    QTimer::singleShot(500, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

// Names the symbol file and what went wrong with it; the standard symbols are in use.
void ReportSymbolFile(const SymbolLoad &load, QWidget *parent)
{
    const MessageTextsRecord &texts = MessageTexts::active();
    const QString file = QDir::toNativeSeparators(load.path);
    QString text;
    switch (load.outcome) {
    case SymbolLoad::Outcome::Read:
    case SymbolLoad::Outcome::Created:
        return;
    case SymbolLoad::Outcome::NotWritten:
        text = texts.symbolFileNotWritten.arg(file, load.errorString);
        break;
    case SymbolLoad::Outcome::DamagedKept:
        text = texts.symbolFileDamaged.arg(file, QDir::toNativeSeparators(load.keptAs));
        break;
    case SymbolLoad::Outcome::DamagedNotKept:
        text = texts.symbolFileDamagedNotKept.arg(file, load.errorString);
        break;
    case SymbolLoad::Outcome::NotReadable:
        text = texts.symbolFileNotRead.arg(file, load.errorString);
        break;
    }
    MessageBox::show(text, texts.errorTitle, MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok, parent);
}

bool &splashShown()
{
    static bool shown = true;
    return shown;
}

// Loads the interface texts, the settings, the symbols and the recent files, and shows the main
// window behind the splash. Any failure throws and leads to the repair offer. Returns the
// start-up dialog, loaded but not shown. Started without a file and with no start-up dialog to
// ask, the main window comes up holding a new dictionary, made before it shows so that the
// window is painted once.
std::unique_ptr<frmSelectFile> startWindows(bool withoutFile)
{
    AppState &app = App();
    // Painted before the slow steps; closed once the main window is up.
    std::unique_ptr<frmSplash> splash;
    if (splashShown()) {
        splash = std::make_unique<frmSplash>();
        splash->showNow();
    }
    WaitCursor loading; // while the program loads
    LoadInterfaceTexts();
    if (splash)
        splash->SetAPL();

    {
        // One write, and none when both are as stored; a failure is logged and start-up goes on.
        SettingsStore::Batch appInfo;
        Settings::AppPath.write(ProgramFolder::path());
        Settings::AppVersion.write(QString::fromLatin1(Settings::AppVersionText));
    }

    if (!mainWindowOwner()) {
        mainWindowOwner() = std::make_unique<frmMain>();
        OptionsCommands::connectTo(*mainWindowOwner());
        FindPrintCommands::connectTo(*mainWindowOwner());
        TestCommands::connectTo(*mainWindowOwner());
        HelpCommands::connectTo(*mainWindowOwner());
        StartupCommands::connectTo(*mainWindowOwner());
        MemoryCommands::connectTo(*mainWindowOwner());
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
    // The learning history itself is opened when first needed.
    Memory().setSettings(LearningSettings::read());

    main->toolbar(0)->setVisible(Settings::ShowToolbar0.toBoolean());
    main->toolbar(1)->setVisible(Settings::ShowToolbar1.toBoolean());
    main->statusBar()->setVisible(Settings::ShowStatusbar.toBoolean());

    // A symbol file that cannot be used costs the standard symbols, never the settings; the
    // user is told once the main window is up.
    const SymbolLoad symbols = LoadSymbols();
    LoadRecentFiles();
    if (Settings::CheckExtension.equalsOne() && !IsFileTypeAssociated()) {
        // The question must not sit behind the splash, nor under the busy cursor.
        if (splash)
            splash->hide();
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        AskToAssociate();
        QApplication::restoreOverrideCursor();
        if (splash)
            splash->show();
    }
    main->LoadPlugIns();
    Documents() = DocumentSlots();
    CurrentSymbolLanguage() = Symbols().count > 0 ? Symbols().rows[0].language : QString();
    main->EnableDocumentCommands(false);
    auto startDialog = std::make_unique<frmSelectFile>(RecentFiles().shown(), main);

    if (withoutFile && !app.showStartDialog) {
        // Laid out at its size first: the new window is placed within the workspace.
        main->layout()->activate();
        NewDictionaryCommand(*main);
    }
    main->showAsStored();
    // The main window is up: the splash goes before anything can ask or tell the user something
    // (a background picture that is gone, for one).
    splash.reset();
    loading.release();
    frmPicture *picture = main->mdiArea()->findChild<frmPicture *>();
    if (picture)
        picture->SetPicture();
    // The dialogs that follow are centred on the main window, so it must have its place and size
    // on screen (maximised by the window manager, for one) before they open.
    waitUntilOnScreen(*main);

    app.mode = AppMode::Idle;
    // The workspace may have taken its final size (maximised by the window manager) while the
    // picture did not follow resizes; lay it out once for that size.
    if (picture)
        picture->SetPictureFormat();
    if (app.UserName.isEmpty()) {
        app.UserName = ShowInputDialog(false, InputTexts::active().userNameTitle,
                                       InputTexts::active().userNamePrompt, QString(), main);
        ReportSettingsWrite(Settings::UserName.write(app.UserName), main);
    }
    main->showUserName();
    ReportSymbolFile(symbols, main);
    // Before any file is opened, so that one put back opens as it was.
    OfferKeptCopies(main);
    if (Settings::ShowTips.equalsOne())
        ShowTipOfTheDay(main);
    return startDialog;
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
    IconCachingStyle::install();
    setInterfaceLanguage(Settings::readApl(SystemLanguage::defaultInterfaceLanguage()));
    LoadStartupTexts();

    const QString commandLine = arguments.join(QLatin1Char(' '));
    std::unique_ptr<frmSelectFile> startDialog;
    try {
        startDialog = startWindows(commandLine.isEmpty());
    } catch (const StartupFailure &) { // a setting that is not the number it has to be
        return repairOrGoOn();
    }

    // From here a failing step is skipped; the open routine reports its own failures.
    if (!commandLine.isEmpty()) {
        // Made absolute here, so the slot and the recent files name the file from any folder.
        OpenDictionary(*mainWindowOwner(), AbsoluteFilePath(commandLine));
    } else if (app.showStartDialog) {
        app.mode = AppMode::StartDialog;
        startDialog->exec();
        if (app.mode == AppMode::StartDialog)
            app.mode = AppMode::Idle;
    }
    return true;
}

void setSplashShown(bool shown)
{
    splashShown() = shown;
}

void OfferSettingsRepair()
{
    const MessageTextsRecord &texts = MessageTexts::active();
    const MessageBox::Answer answer = MessageBox::show(texts.settingsRepair, texts.errorTitle, MessageBox::Icon::Stop,
                                                       MessageBox::Buttons::YesNo, MainWindow());
    if (answer != MessageBox::Answer::Yes)
        return;
    {
        const WaitCursor busy;
        // The settings are reset even when the symbol file cannot be written; the next start
        // tries the symbols again.
        WriteDefaultSymbols();
        SettingsStore::deleteAll();
    }
    Process::endNow(0);
}

void DiscardMainWindow()
{
    mainWindowOwner().reset();
    // The connection goes with the run, while Qt's database layer is still there.
    Memory().close();
}
