#include "document/ui/DictionaryFiles.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentLimits.h"
#include "document/DocumentSlots.h"
#include "document/ExchangeFiles.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/LongOperation.h"
#include "document/ui/VcbCharacterCheck.h"
#include "document/ui/WordListFiles.h"
#include "document/VcbFormat.h"
#include "language/TextTables.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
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

} // namespace

void OpenDictionary(DocumentHost &host)
{
    AppState &app = App();
    // The failure path: the list of recent files drops what no longer exists, nothing is pending.
    auto fail = [&app, &host](const QString &message) {
        app.PendingPath.clear();
        host.ShowRecentFiles();
        if (!message.isEmpty())
            showError(message);
    };

    if (Documents().OpenCount() >= DocumentLimits::MaxDocuments) {
        app.PendingPath.clear();
        host.ShowRecentFiles();
        showNotice(MessageTexts::active().tooManyDictionaries);
        return;
    }
    if (app.PendingPath.isEmpty()) {
        const QString chosen =
            host.chooseFile(DocumentHost::FileChoice::Open, toQtFilter(ExchangeTexts::active().openFilter));
        if (chosen.isEmpty())
            return fail(QString());
        app.PendingPath = chosen;
        app.DefaultDir = chosen;
    }
    if (!QFileInfo(app.PendingPath).isFile())
        return fail(MessageTexts::active().fileNotFound);
    if (exchangeFormatOf(app.PendingPath) != ExchangeFormat::None) {
        const QString path = app.PendingPath;
        app.PendingPath.clear();
        return OpenWordListFile(host, path);
    }
    if (Documents().findOpenPath(app.PendingPath) >= 0)
        return fail(MessageTexts::active().alreadyOpen);

    frmDictionary *window = nullptr;
    {
        LongOperation busy(host, MainTexts::active().opening);
        VcbReadResult read = readVcbFile(app.PendingPath);
        switch (read.status) {
        case VcbStatus::CannotOpen:
            return fail(MessageTexts::active().unexpectedError);
        case VcbStatus::NotValid:
        case VcbStatus::BadColumnCount: // its words would land in the wrong columns
            return fail(MessageTexts::active().notValidFile);
        case VcbStatus::BadVersion:
            return fail(QString());
        default:
            break;
        }
        if (read.newerVersion && !acceptNewerVersion(busy))
            return fail(QString());

        window = NewDictionaryWindow(host);
        if (!window)
            return fail(MessageTexts::active().unexpectedError);
        busy.setMainWindowEnabled(false);
        window->setBusy(true);
        window->setWindowTitle(app.PendingPath);
        DocumentSlot &slot = Documents().slot(window->slot());
        slot.lastSavedBy = read.lastSavedBy;

        QStringList languages = read.headers.mid(1);
        window->model()->replaceAll(DictionaryModel::makeColumns(DictionaryTexts::active().pageHeader, languages),
                                    std::move(read.entries));
        finishProgress(window, window->model()->entryCount());

        const bool complete = read.status == VcbStatus::Ok;
        if (complete) {
            host.AddRecentFile(app.PendingPath);
            slot.path = app.PendingPath;
        }
        app.PendingPath.clear();
        if (window->model()->entryCount() > 0) {
            window->selectOnly(0);
            window->showEntry(0);
        }
        window->Divide();
        busy.setMainWindowEnabled(true);
        window->setBusy(false);
        window->setChanged(false);
        // A partly read file keeps its caption but has no file, so a plain Save never
        // overwrites it with less than it held.
        if (!complete) {
            host.ShowRecentFiles();
            if (read.status == VcbStatus::EntryLimit)
                showNotice(MessageTexts::active().maximumWords);
            else
                showError(MessageTexts::active().unexpectedError);
        }
    }
    UpdateEditCommands(*window);
}

void ImportDictionary(frmDictionary &target)
{
    AppState &app = App();
    frmDictionary *window = &target;
    auto done = [&app, window] {
        app.PendingPath.clear();
        window->Divide();
    };

    const QString chosen = window->host().chooseFile(DocumentHost::FileChoice::Open, dictionaryFilter());
    if (chosen.isEmpty())
        return done();
    app.PendingPath = chosen;
    app.DefaultDir = chosen;
    if (!QFileInfo(app.PendingPath).isFile()) {
        done();
        return showError(MessageTexts::active().fileNotFound);
    }

    DictionaryModel *model = window->model();
    DocumentSlot &slot = Documents().slot(window->slot());
    QString message;
    bool notice = false;
    {
        LongOperation busy(window->host(), MainTexts::active().opening);
        VcbReadResult read = readVcbFile(app.PendingPath, model->remainingCapacity());
        if (read.status == VcbStatus::CannotOpen) {
            done();
            return showError(MessageTexts::active().unexpectedError);
        }
        if (read.status == VcbStatus::NotValid) {
            done();
            return showError(MessageTexts::active().notValidFile);
        }
        if (read.status == VcbStatus::BadVersion || (read.newerVersion && !acceptNewerVersion(busy)))
            return done();

        busy.setMainWindowEnabled(false);
        window->setBusy(true);
        if (read.status == VcbStatus::MissingData) {
            message = MessageTexts::active().unexpectedError;
        } else if (read.status == VcbStatus::BadColumnCount || read.headers.size() != model->columnCount()) {
            message = MessageTexts::active().languageCountMismatch + QLatin1Char(' ') + window->windowTitle()
                      + QLatin1Char('.');
            notice = true;
        } else {
            const int added = model->appendEntries(read.entries);
            finishProgress(window, added);
            if (added > 0)
                window->setChanged(true);
            if (read.status == VcbStatus::EntryLimit || added < read.entries.size()) {
                message = MessageTexts::active().maximumWords;
                notice = true;
            }
        }
        busy.setMainWindowEnabled(true);
        window->setBusy(false);
        done();
    }
    if (!message.isEmpty())
        notice ? showNotice(message) : showError(message);
    UpdateEditCommands(*window);
}

void SaveDictionary(frmDictionary &target)
{
    AppState &app = App();
    frmDictionary *window = &target;
    const VcbCharactersConsent consent = ConfirmVcbCharacters(*window->model(), window);
    if (!consent)
        return;
    DocumentSlot &slot = Documents().slot(window->slot());
    app.PendingPath = slot.path;
    if (!canOpenForReading(app.PendingPath)) {
        // No file yet, or it is gone: this is how a dictionary gets one.
        return SaveDictionaryAs(*window);
    }

    bool saved = false;
    {
        LongOperation busy(window->host(), MainTexts::active().saving);
        window->setBusy(true);
        busy.setMainWindowEnabled(false);
        const VcbWriteResult result = writeVcbFile(app.PendingPath, app.UserName, *window->model());
        finishProgress(window, window->model()->entryCount());
        busy.setMainWindowEnabled(true);
        window->setBusy(false);
        if (result.ok) {
            slot.lastSavedBy = app.UserName;
            window->host().AddRecentFile(app.PendingPath);
            window->setWindowTitle(app.PendingPath);
            slot.path = app.PendingPath;
            app.PendingPath.clear();
            window->Divide();
            window->setChanged(false);
            saved = true;
        }
    }
    if (!saved)
        SaveDictionaryAs(*window);
}

void SaveDictionaryAs(frmDictionary &target)
{
    AppState &app = App();
    frmDictionary *window = &target;
    const VcbCharactersConsent consent = ConfirmVcbCharacters(*window->model(), window);
    if (!consent)
        return;
    const QString chosen = window->host().chooseFile(DocumentHost::FileChoice::Save, dictionaryFilter());
    app.PendingPath.clear();
    if (chosen.isEmpty())
        return;
    app.PendingPath = chosen;
    Documents().slot(window->slot()).path = chosen;
    app.DefaultDir = chosen;
    // Make sure a file exists there; an existing file is left whole until the new content
    // has been written completely.
    QFile file(chosen);
    if (!file.exists() && !file.open(QIODevice::WriteOnly)) {
        app.PendingPath.clear();
        return;
    }
    file.close();
    SaveDictionary(*window);
}
