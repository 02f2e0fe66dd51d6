// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of a dictionary window on a full dictionary (10 000 entries, 10 languages),
// through the real windows, offscreen: what a user waits for.
#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/EntryCommands.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/frmInp.h"
#include "document/ui/frmSearch.h"
#include "document/ui/LanguageCommands.h"
#include "document/ui/PrintDictionary.h"
#include "document/ui/WordBox.h"
#include "document/VcbFormat.h"
#include "desktop/ui/Printer.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/Main.h"

#include "BenchProgram.h"
#include "FullDictionary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>

#include <malloc.h>

namespace {

QTemporaryDir *g_dir = nullptr;

QString fullFile()
{
    return fullDictionaryFile(*g_dir);
}

// Until the program is idle: every pending event delivered, and through a real X server the
// server caught up with what was drawn and the paints its answers ask for done as well.
void settle()
{
    QApplication::processEvents();
    QGuiApplication::sync();
    QApplication::processEvents();
}

// A shown window holding the full dictionary (a copy of the file when one is open already).
frmDictionary *openFull(const QString &path = QString())
{
    OpenDictionary(*MainWindow(), path.isEmpty() ? fullFile() : path);
    settle();
    return MainWindow()->activeDictionary();
}

// Counts the paints of every word list while it lives.
class ListPaints : public QObject
{
public:
    ListPaints() { qApp->installEventFilter(this); }
    ~ListPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *view = qobject_cast<QTableView *>(watched->parent());
            if (view && view->viewport() == watched)
                ++count;
        }
        return false;
    }
};

// Closed windows delete themselves later; without an event loop those deletes only run when
// asked for, and every closed 10 000-entry window would stay alive.
void deliverDeletes()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void closeAll()
{
    for (frmDictionary *window : MainWindow()->dictionaries()) {
        Documents().slot(window->slot()).changed = false;
        window->close();
    }
    deliverDeletes();
}

// The resident set of this process in bytes, from /proc/self/status.
double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    return 0;
}

// Resident memory with none, one and five full dictionaries open in shown windows, and after
// closing them all, in MiB; the ratios are the memory each dictionary costs above the empty
// program against its file's size. It runs first, before other benchmarks have grown the heap.
void BM_ResidentMemory(benchmark::State &state)
{
    constexpr double MiB = 1024.0 * 1024.0;
    const double fileBytes = double(QFileInfo(fullFile()).size());
    QStringList copies;
    for (int i = 1; i <= 5; ++i) {
        const QString copy = g_dir->filePath(QStringLiteral("memory%1.vcb").arg(i));
        QFile::copy(fullFile(), copy);
        copies.append(copy);
    }
    double empty = 0, one = 0, five = 0, closed = 0;
    for (auto _ : state) {
        closeAll();
        // Heap pages freed while the sample file was made would otherwise be reused unseen.
        malloc_trim(0);
        empty = residentBytes();
        for (int i = 0; i < copies.size(); ++i) {
            OpenDictionary(*MainWindow(), copies.at(i));
            QApplication::processEvents();
            if (i == 0)
                one = residentBytes();
        }
        five = residentBytes();
        if (MainWindow()->dictionaries().size() != copies.size())
            state.SkipWithError("not every dictionary opened");
        closeAll();
        closed = residentBytes();
    }
    state.counters["empty_MiB"] = empty / MiB;
    state.counters["one_MiB"] = one / MiB;
    state.counters["five_MiB"] = five / MiB;
    state.counters["closed_MiB"] = closed / MiB;
    state.counters["one_per_file"] = (one - empty) / fileBytes;
    state.counters["five_each_per_file"] = (five - empty) / 5 / fileBytes;
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same file read into a model and nothing else: what opening it costs at the least.
void BM_ReadIntoModel(benchmark::State &state)
{
    const QString path = fullFile();
    DictionaryModel model;
    for (auto _ : state) {
        VcbReadResult read = readVcbFileIntoCells(path);
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), read.headers.mid(1)), std::move(read.cells));
        benchmark::DoNotOptimize(model.entryCount());
    }
    if (model.entryCount() != 10000)
        state.SkipWithError("not every entry was read");
}
BENCHMARK(BM_ReadIntoModel)->Unit(benchmark::kMillisecond);

// The same read into a new model each time, which is dropped afterwards: the state of memory an
// open meets, since a closed dictionary gives its memory back, while the pass above refills warm
// memory. Both are printed against the open.
void BM_ReadIntoFreshModel(benchmark::State &state)
{
    const QString path = fullFile();
    qsizetype entries = 0;
    for (auto _ : state) {
        auto model = std::make_unique<DictionaryModel>();
        VcbReadResult read = readVcbFileIntoCells(path);
        model->replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), read.headers.mid(1)), std::move(read.cells));
        entries = model->entryCount();
        benchmark::DoNotOptimize(entries);
        state.PauseTiming(); // as the open's close, not timed
        model.reset();
        state.ResumeTiming();
    }
    if (entries != 10000)
        state.SkipWithError("not every entry was read");
}
BENCHMARK(BM_ReadIntoFreshModel)->Unit(benchmark::kMillisecond);

// The first dictionary, into the empty frame; list_paints counts the word list's paints per open.
void BM_OpenIntoShownWindow(benchmark::State &state)
{
    fullFile();
    ListPaints paints;
    int opened = 0;
    for (auto _ : state) {
        frmDictionary *window = openFull();
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        opened += paints.count;
        closeAll();
        settle();
        paints.count = 0;
        state.ResumeTiming();
    }
    state.counters["list_paints"] = benchmark::Counter(opened, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenIntoShownWindow)->Unit(benchmark::kMillisecond);

// A second dictionary while the first is shown; list_paints counts the paints of both lists.
void BM_OpenWhileAnotherShown(benchmark::State &state)
{
    const QString second = g_dir->filePath(QStringLiteral("second.vcb"));
    QFile::copy(fullFile(), second);
    openFull();
    ListPaints paints;
    int opened = 0;
    for (auto _ : state) {
        frmDictionary *window = openFull(second);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        opened += paints.count;
        Documents().slot(window->slot()).changed = false;
        window->close();
        deliverDeletes();
        settle();
        paints.count = 0;
        state.ResumeTiming();
    }
    state.counters["list_paints"] = benchmark::Counter(opened, benchmark::Counter::kAvgIterations);
    closeAll();
}
BENCHMARK(BM_OpenWhileAnotherShown)->Unit(benchmark::kMillisecond);

// As a user opens a second dictionary: the Open dialog shows, the file is chosen, and the time
// runs from the dialog's accepting (the user's Return) to the idle program with the new list shown.
void BM_OpenThroughTheDialog(benchmark::State &state)
{
    const QString second = g_dir->filePath(QStringLiteral("dialog.vcb"));
    QFile::copy(fullFile(), second);
    openFull();
    FileDialog::setTestMode(false);
    ListPaints paints;
    int opened = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        // Choose the file once the dialog has shown and filled its list.
        QTimer chooser;
        chooser.setInterval(300);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            QFileDialog *dialog = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *candidate = qobject_cast<QFileDialog *>(widget); candidate && candidate->isVisible())
                    dialog = candidate;
            }
            if (!dialog)
                return;
            chooser.stop();
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(second); // typed, as a user would
            else
                dialog->selectFile(second);
            settle();
            paints.count = 0;
            clock.start();
            QMetaObject::invokeMethod(dialog, "accept"); // what Return does
        });
        chooser.start();
        OpenDictionary(*MainWindow());
        settle();
        state.SetIterationTime(clock.isValid() ? double(clock.nsecsElapsed()) / 1e9 : 0);
        opened += paints.count;
        frmDictionary *window = MainWindow()->activeDictionary();
        if (!clock.isValid() || !window || window->caption() != second) {
            state.SkipWithError("the dialog did not open the file");
            break;
        }
        Documents().slot(window->slot()).changed = false;
        window->close();
        deliverDeletes();
        settle();
    }
    FileDialog::setTestMode(true);
    state.counters["list_paints"] = benchmark::Counter(opened, benchmark::Counter::kAvgIterations);
    closeAll();
}
BENCHMARK(BM_OpenThroughTheDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveFromWindow(benchmark::State &state)
{
    frmDictionary *window = openFull();
    ListPaints paints;
    for (auto _ : state) {
        SaveDictionary(*window);
        settle();
    }
    state.counters["list_paints"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
    closeAll();
}
BENCHMARK(BM_SaveFromWindow)->Unit(benchmark::kMillisecond);

void BM_AddLanguage(benchmark::State &state)
{
    frmDictionary *window = openFull();
    window->model()->removeLanguage(10); // room for one more
    for (auto _ : state) {
        // Answer the name dialog as soon as it shows.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<frmInp *>(QApplication::activeModalWidget())) {
                dialog->textBox()->setText(QStringLiteral("Esperanto"));
                dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
            }
        });
        Editing().chosenColumn = 3;
        AddLanguage(*window);
        QApplication::processEvents();
        state.PauseTiming();
        UndoLastChange(*window);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    closeAll();
}
BENCHMARK(BM_AddLanguage)->Unit(benchmark::kMillisecond);

// Deleting a language, and undoing it, each timed on its own.
void BM_DeleteLanguage(benchmark::State &state)
{
    frmDictionary *window = openFull();
    for (auto _ : state) {
        Editing().chosenColumn = 5;
        DeleteLanguage(*window);
        QApplication::processEvents();
        state.PauseTiming();
        UndoLastChange(*window);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(window);
    closeAll();
}
BENCHMARK(BM_DeleteLanguage)->Unit(benchmark::kMillisecond);

void BM_UndoDeleteLanguage(benchmark::State &state)
{
    frmDictionary *window = openFull();
    for (auto _ : state) {
        state.PauseTiming();
        Editing().chosenColumn = 5;
        DeleteLanguage(*window);
        QApplication::processEvents();
        state.ResumeTiming();
        UndoLastChange(*window);
        QApplication::processEvents();
    }
    closeAll();
}
BENCHMARK(BM_UndoDeleteLanguage)->Unit(benchmark::kMillisecond);

void BM_SortByLanguage(benchmark::State &state)
{
    frmDictionary *window = openFull();
    bool ascending = true;
    for (auto _ : state) {
        Editing().chosenColumn = 2;
        SortByColumn(*window, ascending);
        QApplication::processEvents();
        ascending = !ascending;
    }
    closeAll();
}
BENCHMARK(BM_SortByLanguage)->Unit(benchmark::kMillisecond);

void BM_DeleteAllThenUndo(benchmark::State &state)
{
    frmDictionary *window = openFull();
    for (auto _ : state) {
        window->selectOnly(0);
        window->list()->selectAll();
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        DeleteSelectedEntries(*window);
        QApplication::processEvents();
        UndoLastChange(*window);
        QApplication::processEvents();
    }
    state.counters["entries"] = window->model()->entryCount();
    closeAll();
}
BENCHMARK(BM_DeleteAllThenUndo)->Unit(benchmark::kMillisecond);

// Half the entries selected, as every second entry or as the first half, and deleted with the
// Delete command; the undo between two runs is not timed.
void deleteSelected(benchmark::State &state, bool scattered)
{
    frmDictionary *window = openFull();
    window->list()->setFocus();
    QApplication::processEvents();
    const int last = window->model()->columnCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Gone before the timing starts: its indexes would follow the removal as the view's do.
            QItemSelection rows;
            if (scattered) {
                for (int row = 0; row < 10000; row += 2)
                    rows.append(QItemSelectionRange(window->model()->index(row, 0), window->model()->index(row, last)));
            } else {
                rows.append(QItemSelectionRange(window->model()->index(0, 0), window->model()->index(4999, last)));
            }
            window->list()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
        }
        window->list()->selectionModel()->setCurrentIndex(window->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        settle(); // the selection is on the screen before Delete is pressed
        state.ResumeTiming();
        DeleteSelectedEntries(*window);
        QApplication::processEvents();
        state.PauseTiming();
        if (window->model()->entryCount() != 5000)
            state.SkipWithError("not half of the entries were deleted");
        UndoLastChange(*window);
        settle();
        state.ResumeTiming();
    }
    closeAll();
}

void BM_DeleteScattered(benchmark::State &state)
{
    deleteSelected(state, true);
}
BENCHMARK(BM_DeleteScattered)->Unit(benchmark::kMillisecond);

void BM_DeleteContiguous(benchmark::State &state)
{
    deleteSelected(state, false);
}
BENCHMARK(BM_DeleteContiguous)->Unit(benchmark::kMillisecond);

void BM_CopyAll(benchmark::State &state)
{
    // The largest selection the program's own format takes: 9 090 entries of 11 cells.
    frmDictionary *window = openFull();
    window->list()->setFocus();
    Editing().listHasFocus = true;
    window->list()->selectAll();
    for (auto _ : state) {
        CopyWordsAsText(*window);
        QApplication::processEvents();
    }
    state.counters["entries"] = window->model()->entryCount();
    closeAll();
}
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond);

void BM_CopyAndPasteEntries(benchmark::State &state)
{
    frmDictionary *source = openFull();
    source->model()->removeEntries([] {
        QList<int> rows;
        for (int r = 9090; r < 10000; ++r)
            rows.append(r);
        return rows;
    }());
    Editing().listHasFocus = true;
    source->list()->selectAll();
    NewDictionaryCommand(*MainWindow());
    frmDictionary *target = MainWindow()->activeDictionary();
    for (int l = 3; l <= 10; ++l)
        target->model()->addColumn(QStringLiteral("L%1").arg(l));
    for (auto _ : state) {
        MainWindow()->mdiArea()->setActiveSubWindow(source);
        Editing().listHasFocus = true;
        CopyWords(*source);
        MainWindow()->mdiArea()->setActiveSubWindow(target);
        Editing().listHasFocus = true;
        PasteWords(*target);
        QApplication::processEvents();
        state.PauseTiming();
        target->model()->removeEntries([target] {
            QList<int> rows;
            for (int r = 0; r < target->model()->entryCount(); ++r)
                rows.append(r);
            return rows;
        }());
        state.ResumeTiming();
    }
    state.counters["entries"] = 9090;
    closeAll();
}
BENCHMARK(BM_CopyAndPasteEntries)->Unit(benchmark::kMillisecond);

// The undo history after 100 steps on the full dictionary, by kind of step: 100 words typed (one
// entry each), 100 sorts, 50 languages deleted and 50 added, or 50 times every entry deleted and
// 9 090 pasted back (the worst: each deletion keeps a whole dictionary). history_MiB is what the
// steps hold, resident_MiB how far the process grew meanwhile, file_MiB the dictionary's file.
void BM_UndoHistoryMemory(benchmark::State &state)
{
    constexpr double MiB = 1024.0 * 1024.0;
    const int kind = int(state.range(0));
    static const char *const labels[] = {"typing", "sorting", "languages", "delete all, paste back"};
    state.SetLabel(labels[kind]);
    for (auto _ : state) {
        frmDictionary *window = openFull();
        if (kind == 3) {
            // The largest paste the program's own format holds: 9 090 entries.
            Editing().listHasFocus = true;
            window->list()->setFocus();
            QItemSelection first;
            first.append(QItemSelectionRange(window->model()->index(0, 0),
                                             window->model()->index(9089, window->model()->columnCount() - 1)));
            window->list()->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
            CopyWords(*window);
            settle();
        }
        malloc_trim(0);
        const double before = residentBytes();
        for (int step = 0; window->history()->count() < frmDictionary::HistorySteps && step < 1000; ++step) {
            switch (kind) {
            case 0:
                window->showEntry(step * 97 % 10000);
                window->wordBox(1 + step % 10)->setText(QStringLiteral("typed %1").arg(step));
                break;
            case 1:
                Editing().chosenColumn = 1 + step % 10;
                SortByColumn(*window, step % 2 == 0);
                break;
            case 2:
                if (step % 2 == 0) {
                    Editing().chosenColumn = 1 + step / 2 % 9;
                    DeleteLanguage(*window);
                } else {
                    QTimer::singleShot(0, [] {
                        if (auto *dialog = qobject_cast<frmInp *>(QApplication::activeModalWidget())) {
                            dialog->textBox()->setText(QStringLiteral("Esperanto"));
                            dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                        }
                    });
                    Editing().chosenColumn = window->model()->columnCount() - 1;
                    AddLanguage(*window);
                }
                break;
            case 3:
                Editing().listHasFocus = true;
                if (step % 2 == 0) {
                    window->selectOnly(0);
                    window->list()->selectAll();
                    MessageBox::queueAnswer(MessageBox::Answer::Yes);
                    DeleteSelectedEntries(*window);
                } else {
                    PasteWords(*window);
                }
                break;
            }
            QApplication::processEvents();
        }
        state.counters["steps"] = window->history()->count();
        state.counters["history_MiB"] = double(window->historyBytes()) / MiB;
        state.counters["resident_MiB"] = (residentBytes() - before) / MiB;
        state.counters["file_MiB"] = double(QFileInfo(fullFile()).size()) / MiB;
        MessageBox::clearShown();
        closeAll();
    }
}
BENCHMARK(BM_UndoHistoryMemory)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every entry printed into a PDF file through the print dialog, progress bar and all; ten
// languages wrap to four lines an entry on A4.
void BM_PrintToPdf(benchmark::State &state)
{
    frmDictionary *window = openFull();
    const QString pdf = g_dir->filePath(QStringLiteral("print.pdf"));
    int moves = 0;
    const QMetaObject::Connection counting = QObject::connect(MainWindow()->statusProgressBar(), &QProgressBar::valueChanged,
                                                              [&moves](int value) { moves += value > 0; });
    for (auto _ : state) {
        PrintDialog::queueAnswer({true, pdf});
        if (DictionaryPrint::PrintDictionary(*window, MainWindow()) != DictionaryPrint::Result::Printed)
            state.SkipWithError("printing failed");
    }
    QObject::disconnect(counting);
    state.counters["entries"] = window->model()->entryCount();
    // How often the progress bar moved forward during one printout.
    state.counters["bar moves"] = double(moves) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["PDF MB"] = double(QFileInfo(pdf).size()) / 1e6;
    closeAll();
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

// "Next word" in the find dialog when the one match is the last word of the last entry: the
// whole dictionary is searched, then the entry is selected, scrolled to and shown in the boxes.
void BM_FindNextThroughTheDialog(benchmark::State &state)
{
    frmDictionary *window = openFull();
    const int last = window->model()->entryCount() - 1;
    window->model()->setCell(last, window->model()->columnCount() - 1, QStringLiteral("Zeldzaamheid"));
    frmSearch dialog(MainWindow(), [] { return MainWindow()->activeDictionary(); });
    dialog.showDialog();
    dialog.searchBox()->setText(QStringLiteral("ZELDZAAM"));
    for (auto _ : state) {
        dialog.findNext(); // the match
        if (window->currentEntry() != last)
            state.SkipWithError("the match was not found");
        state.PauseTiming();
        dialog.findNext(); // no more matches: the next search starts from the top again
        window->showEntry(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    MessageBox::clearShown();
    closeAll();
}
BENCHMARK(BM_FindNextThroughTheDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksInProgram(argc, argv, g_dir, [] { PrintDialog::setTestMode(true); },
                                  {
                                      {"BM_OpenIntoShownWindow", "BM_ReadIntoModel", 5.0},
                                      {"BM_OpenIntoShownWindow", "BM_ReadIntoFreshModel", 5.0},
                                      {"BM_DeleteScattered", "BM_DeleteContiguous", 1.5},
                                  });
}
