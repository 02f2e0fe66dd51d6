// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/DictionaryFiles.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentLimits.h"
#include "document/DocumentSlots.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/LongOperation.h"
#include "document/ui/VcbCharacterCheck.h"
#include "document/ui/WordListFiles.h"
#include "document/VcbFormat.h"
#include "document/WordListFormats.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTableView>

namespace {

void showError(const QString &text)
{
    MessageBox::show(text, MessageTexts::active().errorTitle, MessageBox::Icon::Exclamation);
}

void showNotice(const QString &text)
{
    MessageBox::show(text, QString(), MessageBox::Icon::Exclamation);
}

QString dictionaryFilter()
{
    return toQtFilter(FilterTexts::active().dictionaries);
}

bool canOpenForReading(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// Shows the progress bar full for a moment, so a long fill ends visibly.
void finishProgress(frmDictionary *window, int count)
{
    QProgressBar *bar = window->progressBar();
    if (count > 0) {
        bar->setMaximum(count);
        bar->setValue(count);
        bar->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    bar->setValue(0);
    bar->hide();
}

// Asks about a file written by a newer version; true to go on.
bool acceptNewerVersion(LongOperation &busy)
{
    busy.pauseCursor();
    const bool yes = MessageBox::show(MessageTexts::active().newerVersion, QString(), MessageBox::Icon::Exclamation,
                                      MessageBox::Buttons::YesNo)
                     == MessageBox::Answer::Yes;
    busy.resumeCursor();
    return yes;
}

// Writes the window's dictionary to path. Success gives the window that file; a failure is
// explained, naming the file and the reason, and leaves the window as it was, changes and all.
bool writeDictionary(frmDictionary &window, const QString &path)
{
    AppState &app = App();
    VcbWriteResult result;
    {
        // The hourglass and "Saving..." are on the screen before the write starts. The file is
        // made in one buffer and written in one go, without the event loop, so nothing can be
        // clicked or typed into meanwhile and there is no progress to show: the words and the
        // entry row stay as they are on the screen, and nothing of them is painted again.
        LongOperation busy(window.host(), MainTexts::active().saving);
        result = writeVcbFile(path, app.UserName, *window.model());
    }
    if (!result.ok) {
        showError(MessageTexts::active().saveFailed.arg(QDir::toNativeSeparators(path), result.errorString));
        return false;
    }
    DocumentSlot &slot = Documents().slot(window.slot());
    slot.onDisk = FileStamp::of(path);
    slot.lastSavedBy = app.UserName;
    window.host().AddRecentFile(path);
    window.setCaption(path);
    slot.path = path;
    window.Divide();
    window.setChanged(false);
    return true;
}

// What an open or import has to tell the user once the busy display is gone.
struct Report {
    QString message; // empty: nothing to tell
    bool notice = false; // the program's name as title instead of "Error"
};

void show(const Report &report)
{
    if (report.message.isEmpty())
        return;
    report.notice ? showNotice(report.message) : showError(report.message);
}

// Reads the file at path into a new window of the host. A window that could not be filled
// completely stays; window is null when none was made.
Report readIntoNewWindow(DocumentHost &host, const QString &path, frmDictionary *&window)
{
    // The new window's first paint shows its words: the dictionary it covers is not repainted
    // before.
    LongOperation busy(host, MainTexts::active().opening, false, LongOperation::Show::Later);
    // Taken before reading: a change made while the file is read shows at the next save.
    const FileStamp onDisk = FileStamp::of(path);
    VcbReadResult read = readVcbFileIntoCells(path);
    switch (read.status) {
    case VcbStatus::CannotOpen:
        return {MessageTexts::active().unexpectedError};
    case VcbStatus::NotValid:
    case VcbStatus::BadColumnCount: // its words would land in the wrong columns
        return {MessageTexts::active().notValidFile};
    case VcbStatus::BadVersion:
        return {};
    default:
        break;
    }
    if (read.newerVersion && !acceptNewerVersion(busy))
        return {};

    window = NewDictionaryWindow(host);
    if (!window)
        return {MessageTexts::active().unexpectedError};
    // The words go in without the event loop, as saving writes them: nothing can be clicked or
    // typed meanwhile, so the frame stays enabled and the new window is painted once, full.
    window->setCaption(path);
    DocumentSlot &slot = Documents().slot(window->slot());
    slot.lastSavedBy = read.lastSavedBy;

    // A file that ends among its language lines gets the missing ones, named as in a new
    // dictionary, so that saving it writes a file that opens again.
    const DictionaryTextsRecord &texts = DictionaryTexts::active();
    const QStringList languages = DictionaryModel::completedLanguages(read.headers.mid(1), texts.languageHeader);
    window->model()->replaceAll(DictionaryModel::makeColumns(texts.pageHeader, languages), std::move(read.cells));

    const bool complete = read.status == VcbStatus::Ok;
    if (complete) {
        host.AddRecentFile(path);
        slot.path = path;
        slot.onDisk = onDisk;
    }
    if (window->model()->entryCount() > 0) {
        window->selectOnly(0);
        window->showEntry(0);
    }
    window->Divide();
    window->setChanged(false);
    // A partly read file keeps its caption but has no file, so a plain Save never overwrites it
    // with less than it held.
    if (read.status == VcbStatus::EntryLimit)
        return {MessageTexts::active().maximumWords, true};
    if (!complete)
        return {MessageTexts::active().unexpectedError};
    return {};
}

} // namespace

void OpenDictionary(DocumentHost &host, const QString &given)
{
    // The failure path: the list of recent files drops what no longer exists.
    auto fail = [&host](const Report &report) {
        host.ShowRecentFiles();
        show(report);
    };

    if (Documents().OpenCount() >= DocumentLimits::MaxDocuments)
        return fail({MessageTexts::active().tooManyDictionaries, true});
    QString path = given;
    if (path.isEmpty()) {
        path = host.chooseFile(DocumentHost::FileChoice::Open, toQtFilter(wordListOpenFilter()));
        if (path.isEmpty())
            return fail({});
        App().DefaultDir = path;
    }
    if (!QFileInfo(path).isFile())
        return fail({MessageTexts::active().fileNotFound});
    if (wordListFormatOf(path))
        return OpenWordListFile(host, path);
    if (Documents().findOpenPath(path) >= 0)
        return fail({MessageTexts::active().alreadyOpen});

    frmDictionary *window = nullptr;
    // The message comes once the pointer and the status text are back to normal.
    const Report report = readIntoNewWindow(host, path, window);
    if (window) {
        UpdateEditCommands(*window);
        // The new dictionary has the keyboard, so Enter adds an entry at once.
        window->list()->setFocus(Qt::OtherFocusReason);
    }
    if (!window || !report.message.isEmpty())
        return fail(report);
}

void ImportDictionary(frmDictionary &target)
{
    frmDictionary *window = &target;
    auto done = [window] { window->Divide(); };

    const QString path = window->host().chooseFile(DocumentHost::FileChoice::Open, dictionaryFilter());
    if (path.isEmpty())
        return done();
    App().DefaultDir = path;
    if (!QFileInfo(path).isFile()) {
        done();
        return showError(MessageTexts::active().fileNotFound);
    }

    DictionaryModel *model = window->model();
    Report report;
    {
        LongOperation busy(window->host(), MainTexts::active().opening);
        VcbReadResult read = readVcbFile(path, model->remainingCapacity());
        if (read.status == VcbStatus::CannotOpen) {
            report = {MessageTexts::active().unexpectedError};
        } else if (read.status == VcbStatus::NotValid) {
            report = {MessageTexts::active().notValidFile};
        } else if (read.status == VcbStatus::BadVersion || (read.newerVersion && !acceptNewerVersion(busy))) {
            // no message
        } else {
            busy.setMainWindowEnabled(false);
            window->setBusy(true);
            if (read.status == VcbStatus::MissingData) {
                report = {MessageTexts::active().unexpectedError};
            } else if (read.status == VcbStatus::BadColumnCount || read.headers.size() != model->columnCount()) {
                report = {MessageTexts::active().languageCountMismatch + QLatin1Char(' ') + window->caption()
                              + QLatin1Char('.'),
                          true};
            } else {
                const int first = model->entryCount();
                const int added = model->appendEntries(read.entries);
                finishProgress(window, added);
                if (added > 0) {
                    window->setChanged(true);
                    window->record(EditStep::entriesPasted(first, added));
                }
                if (read.status == VcbStatus::EntryLimit || added < read.entries.size())
                    report = {MessageTexts::active().maximumWords, true};
            }
            busy.setMainWindowEnabled(true);
            window->setBusy(false);
        }
        done();
    }
    show(report);
    UpdateEditCommands(*window);
}

void SaveDictionary(frmDictionary &window)
{
    const VcbCharactersConsent consent = ConfirmVcbCharacters(*window.model(), &window);
    if (!consent)
        return;
    const QString path = Documents().slot(window.slot()).path;
    if (!canOpenForReading(path)) {
        // No file yet, or it is gone: this is how a dictionary gets one.
        return SaveDictionaryAs(window);
    }
    // Another program wrote the file since it was opened or saved here: its version is not
    // replaced unasked. No saves under another name.
    const FileStamp &known = Documents().slot(window.slot()).onDisk;
    if (known.exists && FileStamp::of(path) != known) {
        switch (MessageBox::show(MessageTexts::active().changedOnDisk.arg(QDir::toNativeSeparators(path)),
                                 MessageTexts::active().saveTitle, MessageBox::Icon::Question,
                                 MessageBox::Buttons::YesNoCancel)) {
        case MessageBox::Answer::Yes:
            break;
        case MessageBox::Answer::No:
            return SaveDictionaryAs(window);
        default:
            return;
        }
    }
    if (!writeDictionary(window, path))
        SaveDictionaryAs(window);
}

void SaveDictionaryAs(frmDictionary &window)
{
    const VcbCharactersConsent consent = ConfirmVcbCharacters(*window.model(), &window);
    if (!consent)
        return;
    Q_EMIT window.fileNameAsked();
    ProposeVcbBesideSource(window);
    // A dictionary that has a file starts where that file is, under its name, however it was
    // opened (the command line, the file manager); DefaultDir serves the others.
    const QString own = Documents().slot(window.slot()).path;
    if (!own.isEmpty())
        window.host().setNextDialogStart(own);
    // Until a file is written or the user cancels: a refused or failed choice, once explained,
    // offers the dialog again.
    for (;;) {
        const QString chosen = window.host().chooseFile(DocumentHost::FileChoice::Save, dictionaryFilter());
        if (chosen.isEmpty())
            return;
        App().DefaultDir = chosen;
        const int holder = Documents().findOpenPath(chosen);
        if (holder >= 0 && holder != window.slot()) {
            // Writing there would replace the words of the other window's file behind its back.
            showError(MessageTexts::active().openElsewhere.arg(QDir::toNativeSeparators(chosen)));
            continue;
        }
        // No file is replaced without asking; No returns to the dialog.
        if (QFileInfo::exists(chosen)
            && MessageBox::show(MessageTexts::active().replaceFile.arg(QFileInfo(chosen).fileName()),
                                MessageTexts::active().saveTitle, MessageBox::Icon::Question,
                                MessageBox::Buttons::YesNo)
                   != MessageBox::Answer::Yes)
            continue;
        if (writeDictionary(window, chosen))
            return;
    }
}
