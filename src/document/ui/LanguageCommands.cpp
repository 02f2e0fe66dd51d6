// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/LanguageCommands.h"

#include "document/DictionaryModel.h"
#include "document/EditingState.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/frmInp.h"
#include "document/ui/LongOperation.h"
#include "texts/TextTables.h"

#include <QCollator>
#include <QTableView>

namespace {

void addAfter(frmDictionary *window, int column)
{
    const QString name = ShowInputDialog(true, InputTexts::active().newLanguageTitle,
                                         InputTexts::active().newLanguagePrompt, QString(), window);
    LongOperation change(window->host(), QString(), true);
    if (name == QLatin1String(InputCancelled)) {
        UpdateEditCommands(*window);
        return;
    }
    const int position = column + 1;
    window->changeInBulk(
        [&name, position](DictionaryModel &model) -> std::optional<EditStep> {
            if (!model.insertLanguage(position, name, DictionaryTexts::active().newWord))
                return std::nullopt;
            return EditStep::languageAdded(position);
        },
        true);
}

} // namespace

void AddLanguage(frmDictionary &target)
{
    frmDictionary *window = &target;
    if (window->model()->columnCount() >= DictionaryModel::MaxColumns)
        return;
    addAfter(window, Editing().chosenColumn);
}

void AddLanguageAtEnd(frmDictionary &target)
{
    frmDictionary *window = &target;
    Editing().chosenColumn = window->model()->columnCount() - 1;
    if (window->model()->columnCount() < DictionaryModel::MaxColumns)
        addAfter(window, Editing().chosenColumn);
}

void RenameLanguage(frmDictionary &target)
{
    frmDictionary *window = &target;
    const int column = Editing().chosenColumn;
    if (column < 0 || column >= window->model()->columnCount() || window->model()->isPageColumn(column))
        return;
    const QString name = ShowInputDialog(true, InputTexts::active().renameTitle, InputTexts::active().renamePrompt,
                                         window->model()->header(column), window);
    const QString before = window->model()->header(column);
    if (name != QLatin1String(InputCancelled) && name != before) {
        window->model()->setHeader(column, name);
        window->record(EditStep::languageRenamed(column, before));
    }
    // The dictionary counts as changed once Rename was chosen, also when the dialog was cancelled.
    window->setChanged(true);
}

void DeleteLanguage(frmDictionary &target)
{
    frmDictionary *window = &target;
    LongOperation change(window->host(), QString(), true);
    window->changeInBulk(
        [](DictionaryModel &model) -> std::optional<EditStep> {
            std::optional<RemovedLanguage> removed = model.removeLanguage(Editing().chosenColumn);
            if (!removed)
                return std::nullopt;
            return EditStep::languageDeleted(std::move(*removed));
        },
        true);
}

void SortByColumn(frmDictionary &target, bool ascending)
{
    frmDictionary *window = &target;
    const int column = Editing().chosenColumn;
    if (column < 0 || column >= window->model()->columnCount())
        return;
    // The boxes keep showing and editing the same entry at its new place.
    const QPersistentModelIndex shown =
        window->currentEntry() >= 0 ? QPersistentModelIndex(window->model()->index(window->currentEntry(), 0))
                                    : QPersistentModelIndex();
    QCollator collator{QLocale()};
    const std::vector<int> order =
        window->model()->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder, collator);
    if (!order.empty())
        window->record(EditStep::sorted(order));
    if (shown.isValid())
        window->showEntry(shown.row());
    window->setChanged(true);
    UpdateEditCommands(*window);
}
