// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/WordListFiles.h"

#include "document/DelimitedFormat.h"
#include "document/ExchangeFiles.h"
#include "document/ExchangeMessages.h"
#include "document/WordListFormats.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/frmImport.h"
#include "texts/TextTables.h"
#include "platform/WholeFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "document/AppState.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

void showError(const QString &text, QWidget *parent)
{
    MessageBox::show(text, MessageTexts::active().errorTitle, MessageBox::Icon::Exclamation, MessageBox::Buttons::Ok,
                     parent);
}

std::optional<ImportedDictionary> readDictionary(const QString &path, const WordListFormat &format, QWidget *parent)
{
    WaitCursor busy;
    ImportResult<QByteArray> bytes = readExchangeFile(path);
    if (!bytes.ok()) {
        busy.release();
        showError(importErrorMessage(*bytes.error, path), parent);
        return std::nullopt;
    }
    if (!format.showsImportDialog) {
        ImportResult<ImportedDictionary> read = format.readDictionary(bytes.value);
        busy.release();
        if (!read.ok()) {
            showError(importErrorMessage(*read.error, path), parent);
            return std::nullopt;
        }
        return std::move(read.value);
    }
    ImportResult<DelimitedTable> table = format.readRows(bytes.value);
    bytes.value = QByteArray(); // the rows hold what is needed; the dialog may stay open long
    busy.release();
    if (!table.ok()) {
        showError(importErrorMessage(*table.error, path), parent);
        return std::nullopt;
    }
    const std::optional<DelimitedOptions> options = AskImportOptions(path, table.value, parent);
    if (!options)
        return std::nullopt;
    return tableToDictionary(table.value, *options);
}

void showOutOfMemory(QWidget *parent)
{
    showError(MessageTexts::active().unexpectedError, parent);
}

} // namespace

std::optional<ImportedDictionary> ReadWordListFile(const QString &path, QWidget *parent)
{
    const WordListFormat *format = wordListFormatOf(path);
    if (!format)
        return std::nullopt;
    // A file within the size bound can still need more memory than there is; that ends the
    // reading, not the program with the other dictionaries' words.
    std::optional<ImportedDictionary> dictionary;
    try {
        dictionary = readDictionary(path, *format, parent);
        if (!dictionary)
            return std::nullopt;
        nameLanguages(*dictionary, DictionaryTexts::active().languageHeader);
    } catch (const std::bad_alloc &) {
        showOutOfMemory(parent);
        return std::nullopt;
    }
    const QString dropped = droppedMessage(*dictionary);
    if (!dropped.isEmpty())
        MessageBox::show(dropped, QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, parent);
    return dictionary;
}

void ExportWordListFile(const QStringList &headers, const QList<QStringList> &entries, const QString &title,
                        const QString &folder, QWidget *parent)
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    // Proposed: the dictionary's name in the first format of the table.
    const QString name = QFileInfo(title).completeBaseName();
    const QString extension = wordListFormats().constFirst().extensions.constFirst();
    const QString proposal = name.isEmpty() ? folder : QDir(folder).filePath(name + u'.' + extension);
    int chosenFilter = 0;
    QString path = FileDialog::getSaveFileName(parent, texts.exportTitle, proposal, toQtFilter(wordListExportFilter()),
                                               &chosenFilter);
    if (path.isEmpty())
        return;
    const WordListFormat *format = wordListFormatOf(path);
    if (!format) {
        // A name without a known extension gets the one of the file type chosen in the dialog.
        const QList<WordListFormat> &formats = wordListFormats();
        format = &formats.at(std::clamp<qsizetype>(chosenFilter, 0, formats.size() - 1));
        path += u'.' + format->extensions.constFirst();
    }
    if (QFileInfo::exists(path)
        && MessageBox::show(texts.replaceExisting.arg(QFileInfo(path).fileName()), texts.exportTitle,
                            MessageBox::Icon::Question, MessageBox::Buttons::YesNo, parent)
               != MessageBox::Answer::Yes)
        return;
    App().DefaultDir = path;

    WholeFileWrite written;
    {
        const WaitCursor busy;
        const QString lessonTitle = name.isEmpty() ? title : name;
        written = writeWholeFile(path, format->write({headers, entries, lessonTitle, texts.lessonWord}));
    }
    if (!written.ok)
        showError(texts.exportFailed.arg(QFileInfo(path).fileName(), written.errorString), parent);
}

void OpenWordListFile(DocumentHost &host, const QString &path)
{
    // Everything is read, and the import dialog answered, before a window is made, so a damaged
    // file or a cancel leaves nothing open.
    std::optional<ImportedDictionary> dictionary = ReadWordListFile(path, QApplication::activeWindow());
    if (!dictionary)
        return;
    frmDictionary *window = nullptr;
    try {
        makeOneLineWords(*dictionary);
        window = NewDictionaryWindow(host);
        if (!window)
            return;
        window->setCaption(QFileInfo(path).fileName());
        window->model()->replaceAll(
            DictionaryModel::makeColumns(DictionaryTexts::active().pageHeader, dictionary->languages),
            std::move(dictionary->entries));
    } catch (const std::bad_alloc &) {
        if (window)
            window->close(); // nothing in it yet, so it closes without a question
        showOutOfMemory(QApplication::activeWindow());
        return;
    }
    App().DefaultDir = path; // the file dialogs start beside it
    // Its words are in no Wordfolio file yet; Save As proposes the same name as a .vcb file.
    window->setChanged(true);
    Documents().slot(window->slot()).source = path;
    if (window->model()->entryCount() > 0) {
        window->selectOnly(0);
        window->showEntry(0);
    }
    window->Divide();
    UpdateEditCommands(*window);
}

void ExportDictionary(frmDictionary &window)
{
    const DictionaryModel &model = *window.model();
    const QString &file = Documents().slot(window.slot()).path;
    const QString &last = App().DefaultDir;
    const QString folder = !file.isEmpty() ? QFileInfo(file).absolutePath()
                           : last.isEmpty() || QFileInfo(last).isDir() ? last
                                                                       : QFileInfo(last).absolutePath();
    ExportWordListFile(model.headers(), model.entries(), window.caption(), folder, &window);
}

void ProposeVcbBesideSource(frmDictionary &window)
{
    const DocumentSlot &slot = Documents().slot(window.slot());
    if (!slot.path.isEmpty() || slot.source.isEmpty())
        return;
    App().DefaultDir = slot.source;
    window.host().setDialogFileName(QFileInfo(slot.source).completeBaseName() + QStringLiteral(".vcb"));
}
