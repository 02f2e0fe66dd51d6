#include "EntryCommands.h"

#include "ClipboardFormat.h"
#include "DictionaryModel.h"
#include "DocumentCommands.h"
#include "DocumentSlots.h"
#include "EditingState.h"
#include "WordBox.h"
#include "frmDictionary.h"
#include "language/TextTables.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace {

// Hourglass and a progress word in status panel 2 while a command runs.
class Working
{
public:
    explicit Working(const QString &word = QString())
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (MainWindow() && !word.isEmpty())
            MainWindow()->setPanelText(2, word);
    }
    ~Working()
    {
        if (MainWindow())
            MainWindow()->setPanelText(2, QString());
        QApplication::restoreOverrideCursor();
    }
    Working(const Working &) = delete;
    Working &operator=(const Working &) = delete;
};

// The selected entries from the top of the list down.
QList<int> selectedRows(const frmDictionary *window)
{
    QList<int> rows;
    for (const QModelIndex &index : window->list()->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

WordBox *focusedBox(const frmDictionary *window)
{
    return window->wordBox(Editing().editBoxIndex);
}

} // namespace

void DeleteSelectedEntries()
{
    frmDictionary *window = ActiveDictionaryWindow();
    const MessageBox::Answer answer =
        MessageBox::show(MessageTexts::active().deleteSelected, MessageTexts::active().deleteTitle,
                         MessageBox::Icon::Question, MessageBox::Buttons::YesNo);
    if (!window)
        return;
    if (answer != MessageBox::Answer::Yes) {
        window->list()->setFocus();
        return;
    }
    DictionaryModel *model = window->model();
    if (model->entryCount() == 0 || window->selectedEntry() < 0)
        return;
    {
        Working working;
        const QList<int> rows = selectedRows(window);
        window->list()->hide();
        QList<RemovedEntry> removed = model->removeEntries(rows);
        DocumentSlot &slot = Documents().slot(window->slot());
        window->setCurrentEntry(model->entryCount() - 1);
        window->refillBoxes();
        slot.changed = true;
        window->list()->show();
        slot.undo = Undo::EntriesDeleted{std::move(removed)};
        UpdateEditCommands();
    }
    window->list()->setFocus();
}

void SelectAllEntries()
{
    if (frmDictionary *window = ActiveDictionaryWindow())
        window->list()->selectAll();
}

void CutSelection()
{
    frmDictionary *window = ActiveDictionaryWindow();
    if (!window)
        return;
    CopyWords();
    if (Editing().listHasFocus) {
        DeleteSelectedEntries();
        window->list()->setFocus();
    } else if (WordBox *box = focusedBox(window); box && box->hasSelectedText()) {
        box->insert(QString()); // the box writes the shorter text through to the entry
    }
}

void UndoLastChange()
{
    frmDictionary *window = ActiveDictionaryWindow();
    if (!window)
        return;
    DocumentSlot &slot = Documents().slot(window->slot());
    if (undoKind(slot.undo) == Undo::KindNone)
        return;
    DictionaryModel *model = window->model();
    {
        Working working;
        window->list()->hide();
        std::visit(
            [window, model](const auto &record) {
                using Record = std::decay_t<decltype(record)>;
                if constexpr (std::is_same_v<Record, Undo::EntriesDeleted>) {
                    model->restoreEntries(record.entries);
                    window->refillBoxes();
                } else if constexpr (std::is_same_v<Record, Undo::EntryAdded>) {
                    model->removeEntries({record.row});
                    if (window->currentEntry() >= model->entryCount())
                        window->setCurrentEntry(model->entryCount() - 1);
                    window->refillBoxes();
                } else if constexpr (std::is_same_v<Record, Undo::LanguageDeleted>) {
                    model->restoreLanguage(record.language);
                    window->refillBoxes();
                    window->Divide();
                } else if constexpr (std::is_same_v<Record, Undo::LanguageAdded>) {
                    model->removeLanguage(record.column);
                    window->refillBoxes();
                    window->Divide();
                }
            },
            slot.undo);
        slot.undo = Undo::None{};
        UpdateEditCommands();
        slot.changed = true;
        window->list()->show();
    }
}

void CopyWords()
{
    frmDictionary *window = ActiveDictionaryWindow();
    if (!window)
        return;
    QString text;
    {
        Working working(MainTexts::active().copying);
        if (Editing().listHasFocus) {
            const QList<int> rows = selectedRows(window);
            const DictionaryModel *model = window->model();
            if (qint64(rows.size()) * model->columnCount() > 99998) {
                MessageBox::show(MessageTexts::active().tooLargeToCopy, QString(), MessageBox::Icon::Exclamation);
                return;
            }
            QList<QStringList> entries;
            entries.reserve(rows.size());
            for (int row : rows)
                entries.append(model->entry(row));
            text = ClipboardFormat::encodeEntries(model->columnCount(), entries);
        } else if (WordBox *box = focusedBox(window)) {
            text = box->selectedText();
        }
    }
    if (text.isEmpty())
        return;
    Clipboard::clear();
    Clipboard::setText(text);
}

void CopyWordsAsText()
{
    frmDictionary *window = ActiveDictionaryWindow();
    if (!window)
        return;
    QString text;
    {
        // Every selected entry is copied, however many: the text needs no fixed buffer.
        Working working(MainTexts::active().copying);
        if (Editing().listHasFocus) {
            QList<QStringList> entries;
            for (int row : selectedRows(window))
                entries.append(window->model()->entry(row));
            text = ClipboardFormat::encodeText(entries);
        } else if (WordBox *box = focusedBox(window)) {
            text = box->selectedText();
        }
    }
    Clipboard::clear();
    if (!text.isEmpty())
        Clipboard::setText(text);
}

void PasteWords()
{
    frmDictionary *window = ActiveDictionaryWindow();
    if (!window)
        return;
    const QString text = Clipboard::text();
    Working working(MainTexts::active().pasting);
    if (!ClipboardFormat::isEntries(text)) {
        if (!Editing().listHasFocus) {
            if (WordBox *box = focusedBox(window))
                box->insert(text); // replaces the selection; the box writes through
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
    const int added = model->appendEntries(entries);
    if (added > 0)
        Documents().slot(window->slot()).changed = true;
    if (added < entries.size())
        MessageBox::show(MessageTexts::active().maximumWords, QString(), MessageBox::Icon::Exclamation);
}
