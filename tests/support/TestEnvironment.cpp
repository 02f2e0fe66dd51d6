// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include "memory/LearningMemory.h"
#include "document/AppState.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "texts/InterfaceLanguage.h"
#include "texts/TextTables.h"
#include "desktop/FileTypeRegistry.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLauncher.h"
#include "platform/RandomSource.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageBox.h"
#include "desktop/ui/Printer.h"
#include "selftest/TestSettings.h"
#include "shell/ui/Main.h"
#include "symbols/SymbolTable.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> &root()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// The folder every other folder of the test is in: the temporary folder of this process, or
// the one of the test process that started this one (see FreshStart).
QString &rootFolder()
{
    static QString path;
    return path;
}

QString sub(const QString &name)
{
    return QDir(rootFolder()).filePath(name);
}

} // namespace

namespace TestEnvironment {

void prepareProcess()
{
    rootFolder() = qEnvironmentVariable(AdoptedRootVariable);
    if (rootFolder().isEmpty()) {
        root() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/wordfolio-test-XXXXXX"));
        Q_ASSERT(root()->isValid());
        rootFolder() = root()->path();
    }
    for (const char *name : {"home", "config", "data", "cache", "state", "program", "system-data", "system-config"})
        QDir().mkpath(sub(QString::fromLatin1(name)));
    qputenv("HOME", QFile::encodeName(sub(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sub(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(sub(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(sub(QStringLiteral("cache"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(sub(QStringLiteral("state"))));
    // The machine's own installed desktop files must not decide what a test sees.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(sub(QStringLiteral("system-data"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(sub(QStringLiteral("system-config"))));
    qunsetenv("XDG_CURRENT_DESKTOP");
    QStandardPaths::setTestModeEnabled(true);
}

void prepareApplication()
{
    ProgramFolder::setOverride(programFolder());
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    FontDialog::setTestMode(true);
    PrintDialog::setTestMode(true);
    AnswerSound::setTestMode(true);
    ProgramLauncher::setRecording(true);
    DesktopOpener::setRecording(true);
    Process::setEndHandler([](int) {});
    LoadStartupTexts();
    LoadInterfaceTexts();
}

void reset()
{
    DiscardMainWindow();
    // A fresh learning history: none on disk, nothing told yet.
    Memory().close();
    Memory().setPath(QString());
    Memory().setSettings(LearningSettings{});
    Memory().resetNotices();
    QDir history(sub(QStringLiteral("data/Wordfolio")));
    for (const QString &name : history.entryList({QStringLiteral("memory.sqlite*")}, QDir::Files | QDir::Hidden))
        history.remove(name);
    SettingsStore::deleteAll();
    QDir program(programFolder());
    program.removeRecursively();
    QDir().mkpath(programFolder());
    QDir(sub(QStringLiteral("state"))).removeRecursively(); // copies kept by writes in place
    MessageBox::clearShown();
    FileDialog::clear();
    FontDialog::clear();
    PrintDialog::clear();
    ProgramLauncher::setRecording(true);
    ProgramLauncher::clearRecordedLaunches();
    DesktopOpener::setRecording(true);
    DesktopOpener::clearRecordedUrls();
    SystemLanguage::setLocaleOverride(QLocale(QLocale::English, QLocale::UnitedStates));
    App() = AppState{};
    setInterfaceLanguage(0);
    Documents() = DocumentSlots();
    CurrentTestSettings() = TestSettings{};
    AnswerSound::clearCalls();
    RandomSource::instance().clearQueue();
    Editing() = EditingState{};
    Symbols().clear();
    CurrentSymbolLanguage().clear();
    setFileTypeAssociated(true);
}

void setFileTypeAssociated(bool associated)
{
    const QString data = sub(QStringLiteral("data"));
    QDir(data + QStringLiteral("/mime")).removeRecursively();
    QDir(data + QStringLiteral("/applications")).removeRecursively();
    QDir(data + QStringLiteral("/icons")).removeRecursively();
    QFile::remove(sub(QStringLiteral("config/mimeapps.list")));
    QDir(sub(QStringLiteral("system-data"))).removeRecursively();
    QDir(sub(QStringLiteral("system-config"))).removeRecursively();
    QDir().mkpath(sub(QStringLiteral("system-data")));
    QDir().mkpath(sub(QStringLiteral("system-config")));
    if (!associated)
        return;
    auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    write(data + QStringLiteral("/mime/packages/") + QLatin1String(FileTypeRegistry::PackageName),
          FileTypeRegistry::mimePackage());
    write(data + QStringLiteral("/applications/") + QLatin1String(FileTypeRegistry::UserDesktopId),
          FileTypeRegistry::desktopEntry(programFolder() + QStringLiteral("/Dictionary")));
    write(sub(QStringLiteral("config/mimeapps.list")),
          FileTypeRegistry::withDefaultApplication({}, QLatin1String(FileTypeRegistry::MimeType),
                                                   QLatin1String(FileTypeRegistry::UserDesktopId)));
}

void cleanup()
{
    DiscardMainWindow(); // while the application object still exists
    root().reset();
}

QString rootPath()
{
    return rootFolder();
}

QString programFolder()
{
    return sub(QStringLiteral("program"));
}

QString configFilePath()
{
    return sub(QStringLiteral("config/Wordfolio/Wordfolio.conf"));
}

QString dataFile(const QString &name)
{
    return QStringLiteral(WORDFOLIO_TEST_DATA_DIR "/") + name;
}

QString programDataFolder()
{
    return QStringLiteral(WORDFOLIO_PROGRAM_DATA_DIR);
}

void stageHelpPages(const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString from = programDataFolder() + u'/' + folder;
        const QString to = programFolder() + u'/' + folder;
        QDir().mkpath(to);
        for (const QString &name : QDir(from).entryList(QDir::Files))
            QFile::copy(from + u'/' + name, to + u'/' + name);
    }
}

} // namespace TestEnvironment
