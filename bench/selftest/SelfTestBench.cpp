// SPDX-License-Identifier: GPL-3.0-or-later
// The self-test on a full dictionary (10 000 entries, 10 languages), through the real test
// window over a shown dictionary window, offscreen: starting a test, checking an answer and
// going on, the next question of multiple choice, and saving 5 000 wrong words.
#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/frmDictionary.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/frmTest.h"
#include "selftest/ui/frmTestResults.h"
#include "shell/ui/Main.h"
#include "shell/ui/TestCommands.h"
#include "shell/ui/frmMain.h"

#include "BenchProgram.h"
#include "FullDictionary.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QTemporaryDir *g_dir = nullptr;

// The full dictionary as a file, opened into a shown window of the main window.
frmDictionary *openFull()
{
    static frmDictionary *window = nullptr;
    if (window)
        return window;
    OpenDictionary(*MainWindow(), fullDictionaryFile(*g_dir));
    QApplication::processEvents();
    window = MainWindow()->activeDictionary();
    return window;
}

// The test window as the Test command builds it, shown but not run modally.
struct OpenTest {
    explicit OpenTest(AnswerMode mode, QuestionOrder order = QuestionOrder::Random)
        : window(*openFull())
        , host(*MainWindow(), window)
    {
        TestSettings &settings = CurrentTestSettings();
        settings = TestSettings{};
        settings.mode = mode;
        settings.order = order;
        QStringList languages = window.model()->headers();
        const QString pageHeader = languages.takeFirst();
        test = std::make_unique<frmTest>(host, languages, window.model()->entries(), pageHeader, MainWindow());
        test->show();
        QApplication::processEvents();
    }
    ~OpenTest()
    {
        stop();
        test.reset();
        App().mode = AppMode::Idle;
    }
    // Ends a running test; its results dialog is closed as soon as it shows.
    void stop()
    {
        if (!test->isTesting())
            return;
        QTimer::singleShot(0, [] {
            if (QWidget *results = QApplication::activeModalWidget())
                results->close();
        });
        test->StopTesting();
    }
    void restart()
    {
        stop();
        test->StartTesting();
    }
    bool nearTheEnd() const { return test->run().position() + 2 >= test->run().questionCount(); }

    frmDictionary &window;
    TestCommands::DictionaryTestHost host;
    std::unique_ptr<frmTest> test;
};

// Question list, scope, random order of 10 000 questions (100 000 swaps) and the first question.
void BM_StartTest(benchmark::State &state)
{
    OpenTest open(AnswerMode::TypedIgnoringCase);
    for (auto _ : state) {
        open.test->StartTesting();
        state.PauseTiming();
        open.stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartTest)->Unit(benchmark::kMillisecond);

// The same with the snapshot of the word list that the window takes when it opens, and the
// window built and shown.
void BM_OpenAndStartTest(benchmark::State &state)
{
    openFull();
    for (auto _ : state) {
        auto open = std::make_unique<OpenTest>(AnswerMode::TypedIgnoringCase);
        open->test->StartTesting();
        state.PauseTiming();
        open.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAndStartTest)->Unit(benchmark::kMillisecond);

// One typed answer (a wrong one, the longer path: the stored word is appended in bold red),
// checked, and the next question.
void BM_CheckAndNext(benchmark::State &state)
{
    OpenTest open(AnswerMode::TypedIgnoringCase);
    open.test->StartTesting();
    QLineEdit *answer = open.test->answerBoxes().value(1);
    for (auto _ : state) {
        if (open.nearTheEnd()) {
            state.PauseTiming();
            open.restart();
            state.ResumeTiming();
        }
        answer->setText(QStringLiteral("fiets"));
        open.test->CheckWord();
        open.test->NextWord();
    }
}
BENCHMARK(BM_CheckAndNext)->Unit(benchmark::kMicrosecond);

// The next question in multiple choice: four choices drawn from 10 000 entries.
void BM_MultipleChoiceNext(benchmark::State &state)
{
    OpenTest open(AnswerMode::MultipleChoice);
    open.test->StartTesting();
    for (auto _ : state) {
        if (open.nearTheEnd()) {
            state.PauseTiming();
            open.restart();
            state.ResumeTiming();
        }
        open.test->NextWord();
    }
}
BENCHMARK(BM_MultipleChoiceNext)->Unit(benchmark::kMicrosecond);

// "Save wrong words" after 5 000 wrong answers: the save dialog's name, the question before
// replacing the file written by the run before, and the file written.
void BM_SaveWrongWords(benchmark::State &state)
{
    OpenTest open(AnswerMode::TypedIgnoringCase, QuestionOrder::BeginToEnd);
    open.test->StartTesting();
    for (int i = 0; i < 5000; ++i) {
        open.test->CheckWord();
        open.test->NextWord();
    }
    if (open.test->run().wrongCount() != 5000)
        state.SkipWithError("the test did not count 5 000 wrong words");
    const QString path = g_dir->filePath(QStringLiteral("wrong.vcb"));
    frmTestResults results(open.host, open.test->run(), QStringLiteral("Page"), true, open.test.get());
    for (auto _ : state) {
        FileDialog::queueFileName(path);
        if (QFileInfo::exists(path))
            MessageBox::queueAnswer(MessageBox::Answer::Yes);
        if (!results.saveWrongWords())
            state.SkipWithError("the wrong words were not saved");
    }
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveWrongWords)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksInProgram(argc, argv, g_dir, [] { AnswerSound::setTestMode(true); });
}
