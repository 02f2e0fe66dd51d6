// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of Dictionary up to a main window on screen holding its new empty dictionary, ready
// for typing (run it with QT_QPA_PLATFORM=xcb on an X display for the window system's share): the
// first start (no settings, no symbol file yet) and every later one, with the splash window and
// without it, in this process; and a whole start of a fresh process to idle, beside the same for
// a program of nothing but a main window with a menu bar, as its limit, and for the program's
// windows made by Qt alone (startup_skeleton), which tells the program's own share. The tip of
// the day, the start-up dialog and the file-type question are switched off, since they wait for
// the user.
#include "document/AppState.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"
#include "desktop/ui/AppIcons.h"

#include "BoundReporter.h"
#include "IdleReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

// The benchmark's own folder: its settings and program folder, shared with the processes it starts.
QString g_folder;

// When main() began, before the application object and the window system existed.
QElapsedTimer g_sinceMain;

void storeStartChoices()
{
    Settings::UserName.write(QStringLiteral("bench"));
    Settings::ShowTips.write(QStringLiteral("0"));
    Settings::ShowSF.write(QStringLiteral("0"));
    Settings::CheckExtension.write(QStringLiteral("0"));
}

// One start: Main, then the window system's events until the main window is on screen (exposed)
// and painted, with the new dictionary active in it.
void startOnce(benchmark::State &state)
{
    if (!Main({})) {
        state.SkipWithError("start-up ended the program");
        return;
    }
    frmMain *main = MainWindow();
    if (!main || !main->isVisible() || !main->activeDictionary() || !main->windowHandle()) {
        state.SkipWithError("no usable main window");
        return;
    }
    QTimer giveUp; // wakes the wait below should the window never be exposed
    giveUp.start(1000);
    QElapsedTimer waited;
    waited.start();
    while (!main->windowHandle()->isExposed() && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    if (!main->windowHandle()->isExposed())
        state.SkipWithError("the main window never came on screen");
}

void BM_FirstStart(benchmark::State &state)
{
    for (auto _ : state) {
        setSplashShown(false);
        storeStartChoices();
        startOnce(state);
    }
    // The same start counted from main(): creating the application object and connecting to the
    // window system included.
    state.counters["ms since main()"] = double(g_sinceMain.nsecsElapsed()) / 1e6;
}
// Runs first in the process, once: nothing is cached yet and the symbol file is written.
BENCHMARK(BM_FirstStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartToUsableMainWindow(benchmark::State &state)
{
    const bool splash = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        DiscardMainWindow();
        QApplication::processEvents();
        setSplashShown(splash);
        state.ResumeTiming();
        startOnce(state);
    }
    state.SetLabel(splash ? "with splash" : "without splash");
}
BENCHMARK(BM_StartToUsableMainWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Starts a program and returns the milliseconds from the start to the idle time it prints, or
// -1 when it printed none.
double startToIdle(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNanoseconds();
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype at = out.indexOf("idle ");
    if (at < 0)
        return -1;
    bool ok = false;
    const qint64 idle = out.mid(at + 5).trimmed().split('\n').value(0).toLongLong(&ok);
    return ok ? double(idle - started) / 1e6 : -1;
}

void timeStarts(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    startToIdle(program, arguments); // the first start writes the symbol file and the settings
    for (auto _ : state) {
        const double ms = startToIdle(program, arguments);
        if (ms < 0) {
            state.SkipWithError("the program did not report idle");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

// The program started as a user starts it, with no file, up to its main window with the new
// dictionary on screen and idle (splash included).
void BM_StartEmptyProgram(benchmark::State &state)
{
    timeStarts(state, QCoreApplication::applicationFilePath(), {QStringLiteral("--start-child"), g_folder});
}
BENCHMARK(BM_StartEmptyProgram)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The limit: a main window with a menu bar and nothing else, the same way.
void BM_StartMinimalMainWindow(benchmark::State &state)
{
    timeStarts(state, QCoreApplication::applicationDirPath() + QStringLiteral("/startup_minimal"), {});
}
BENCHMARK(BM_StartMinimalMainWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The windows of the program's start made by Qt alone, the same way: what the windows cost
// without the program's own work.
void BM_StartSkeletonWindows(benchmark::State &state)
{
    timeStarts(state, QCoreApplication::applicationDirPath() + QStringLiteral("/startup_skeleton"), {});
}
BENCHMARK(BM_StartSkeletonWindows)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The benchmark's settings and program folder in folder, as its own process and the processes
// it starts use them.
void useFolder(const QString &folder)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder + QStringLiteral("/config"));
}

// A started process: the program's own start, as its main() does, then the idle time.
int runStartChild(int argc, char **argv, const QString &folder)
{
    useFolder(folder);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("wordfolio-dictionary"));
    QApplication::setWindowIcon(AppIcons::programIcon());
    ProgramFolder::setOverride(folder + QStringLiteral("/program"));
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    if (!Main({}))
        return 1;
    frmMain *main = MainWindow();
    if (!main || !main->windowHandle())
        return 1;
    reportIdleOnceShown(*main->windowHandle());
    DiscardMainWindow();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    g_sinceMain.start();
    if (argc == 3 && qstrcmp(argv[1], "--start-child") == 0)
        return runStartChild(argc, argv, QFile::decodeName(argv[2]));
    QTemporaryDir dir;
    g_folder = dir.path();
    useFolder(g_folder);
    QApplication app(argc, argv);
    ProgramFolder::setOverride(dir.filePath(QStringLiteral("program")));
    QDir().mkpath(dir.filePath(QStringLiteral("program")));
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);
    storeStartChoices(); // for the started processes too

    const int status = runBenchmarksWithBounds(argc, argv,
                                               {{"BM_StartEmptyProgram", "BM_StartMinimalMainWindow", 1.3},
                                                {"BM_StartEmptyProgram", "BM_StartSkeletonWindows", 1.3}});
    DiscardMainWindow();
    return status;
}
