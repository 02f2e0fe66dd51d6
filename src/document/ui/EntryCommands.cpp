// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/EntryCommands.h"

#include "document/ClipboardFormat.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "document/SingleLine.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/LongOperation.h"
#include "document/ui/WordBox.h"
#include "texts/TextTables.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"

#include <QTableView>

#include <algorithm>

namespace {

WordBox *focusedBox(const frmDictionary *window)
{
    return window->wordBox(Editing().editBoxIndex);
}

} // namespace

void DeleteSelectedEntries(frmDictionary &target)
{
    frmDictionary *window = &target;
    const MessageBox::Answer answer =
        MessageBox::show(MessageTexts::active().deleteSelected, MessageTexts::active().deleteTitle,
                         MessageBox::Icon::Question, MessageBox::Buttons::YesNo);
    if (answer != MessageBox::Answer::Yes) {
        window->list()->setFocus();
        return;
    }
    DictionaryModel *model = window->model();
    if (model->entryCount() == 0)
        return;
    // Nothing happens unless the list's selected entry (its focus row) is among the selected
    // ones; the rows are walked once for both.
    const QList<int> rows = window->selectedRows();
    const QModelIndex current = window->list()->currentIndex();
    if (!current.isValid() || !std::binary_search(rows.cbegin(), rows.cend(), current.row()))
        return;
    {
        LongOperation working(window->host());
        window->changeInBulk([window, &rows](DictionaryModel &entries) -> std::optional<EditStep> {
            RemovedEntries removed = entries.removeEntries(rows);
            window->setCurrentEntry(entries.entryCount() - 1);
            if (removed.isEmpty())
                return std::nullopt;
            return EditStep::entriesDeleted(std::move(removed));
        });
    }
    window->list()->setFocus();
}

void SelectAllEntries(frmDictionary &window)
{
    window.list()->selectAll();
}

void CutSelection(frmDictionary &target)
{
    frmDictionary *window = &target;
    CopyWords(*window);
    if (Editing().listHasFocus) {
        DeleteSelectedEntries(*window);
        window->list()->setFocus();
    } else if (WordBox *box = focusedBox(window); box && box->hasSelectedText()) {
        box->insert(QString()); // the box writes the shorter text through to the entry
    }
}

namespace {

void stepHistory(frmDictionary *window, bool redo)
{
    const EditStep *step = redo ? window->nextRedo() : window->nextUndo();
    if (!step)
        return;
    // Entries coming back must not take the dictionary past the entry limit, which the next
    // open would enforce by dropping them. The step stays, for when room has been made.
    if (step->entriesComingIn() > window->model()->remainingCapacity()) {
        MessageBox::show(MessageTexts::active().maximumWords, QString(), MessageBox::Icon::Exclamation);
        return;
    }
    LongOperation working(window->host());
    window->stepHistory(redo);
}

} // namespace

void UndoLastChange(frmDictionary &window)
{
    stepHistory(&window, false);
}

void RedoLastChange(frmDictionary &window)
{
    stepHistory(&window, true);
}

namespace {

// The text a copy puts on the clipboard: the selected entries in the given form when the list
// has the focus, else the selected text of the entry box. Nothing when the selection is too
// large for the form (refuse returns true).
template<typename Encode, typename Refuse>
QString copiedText(frmDictionary *window, Encode encode, Refuse refuse)
{
    LongOperation working(window->host(), MainTexts::active().copying);
    if (!Editing().listHasFocus) {
        WordBox *box = focusedBox(window);
        return box ? box->selectedText() : QString();
    }
    const QList<int> rows = window->selectedRows();
    const DictionaryModel *model = window->model();
    if (refuse(qint64(rows.size()) * model->columnCount()))
        return {};
    return encode(model->cells(), rows);
}

} // namespace

void CopyWords(frmDictionary &target)
{
    frmDictionary *window = &target;
    const QString text = copiedText(window, ClipboardFormat::encodeEntries, [](qint64 cells) {
        if (cells <= 99998)
            return false;
        MessageBox::show(MessageTexts::active().tooLargeToCopy, QString(), MessageBox::Icon::Exclamation);
        return true;
    });
    if (text.isEmpty())
        return; // the clipboard keeps what it had
    Clipboard::clear();
    Clipboard::setText(text);
}

void CopyWordsAsText(frmDictionary &target)
{
    frmDictionary *window = &target;
    // Every selected entry is copied, however many: the text needs no fixed buffer.
    const QString text = copiedText(window, ClipboardFormat::encodeText, [](qint64) { return false; });
    Clipboard::clear();
    if (!text.isEmpty())
        Clipboard::setText(text);
}

void PasteWords(frmDictionary &target)
{
    frmDictionary *window = &target;
    const QString text = Clipboard::text();
    LongOperation working(window->host(), MainTexts::active().pasting);
    if (!ClipboardFormat::isEntries(text)) {
        if (!Editing().listHasFocus) {
            if (WordBox *box = focusedBox(window))
                box->insert(SingleLine::text(text)); // replaces the selection; the box writes through
        }
        return;
    }
    if (!Editing().listHasFocus)
        return;
    DictionaryModel *model = window->model();
    if (ClipboardFormat::columnCount(text) != model->columnCount()) {
        MessageBox::show(MessageTexts::active().languageCountMismatch, QString(), MessageBox::Icon::Exclamation);
        return;
    }
    const QList<QStringList> entries = ClipboardFormat::decodeEntries(text, model->columnCount());
    const int first = model->entryCount();
    const int added = model->appendEntries(entries);
    if (added > 0) {
        window->setChanged(true);
        window->record(EditStep::entriesPasted(first, added));
    }
    if (added < entries.size())
        MessageBox::show(MessageTexts::active().maximumWords, QString(), MessageBox::Icon::Exclamation);
}
