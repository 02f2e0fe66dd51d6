// Start-up of Dictionary up to a main window on screen holding its new empty dictionary, ready
// for typing (run it with QT_QPA_PLATFORM=xcb on an X display for the window system's share): the first start (no settings, no symbol file yet) and every later one, with the splash
// window and without it. The tip of the day, the start-up dialog and the file-type question are
// switched off, since they wait for the user.
#include "document/AppState.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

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

} // namespace

int main(int argc, char **argv)
{
    g_sinceMain.start();
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
    QApplication app(argc, argv);
    ProgramFolder::setOverride(dir.filePath(QStringLiteral("program")));
    QDir().mkpath(dir.filePath(QStringLiteral("program")));
    MessageBox::setTestMode(true);
    FileDialog::setTestMode(true);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DiscardMainWindow();
    return 0;
}
