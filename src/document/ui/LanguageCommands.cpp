#include "document/ui/LanguageCommands.h"

#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/EditingState.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/frmInp.h"
#include "document/ui/LongOperation.h"
#include "language/TextTables.h"

#include <QCollator>
#include <QScopeGuard>
#include <QTableView>

namespace {

void addAfter(frmDictionary *window, int column)
{
    const QString name = ShowInputDialog(true, InputTexts::active().newLanguageTitle,
                                         InputTexts::active().newLanguagePrompt, QString(), window);
    LongOperation change(window->host(), QString(), true);
    const auto update = qScopeGuard([window] { UpdateEditCommands(*window); });
    if (name == QLatin1String(InputCancelled))
        return;
    DictionaryModel *model = window->model();
    const int position = column + 1;
    window->list()->hide();
    if (model->insertLanguage(position, name, DictionaryTexts::active().newWord)) {
        window->refillBoxes();
        DocumentSlot &slot = Documents().slot(window->slot());
        slot.changed = true;
        slot.undo = Undo::LanguageAdded{position};
    }
    window->Divide();
    window->list()->show();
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
    if (name != QLatin1String(InputCancelled))
        window->model()->setHeader(column, name);
    // Marked changed even when cancelled, as it always has been.
    Documents().slot(window->slot()).changed = true;
}

void DeleteLanguage(frmDictionary &target)
{
    frmDictionary *window = &target;
    LongOperation change(window->host(), QString(), true);
    const auto update = qScopeGuard([window] { UpdateEditCommands(*window); });
    window->list()->hide();
    if (std::optional<RemovedLanguage> removed = window->model()->removeLanguage(Editing().chosenColumn)) {
        DocumentSlot &slot = Documents().slot(window->slot());
        slot.undo = Undo::LanguageDeleted{std::move(*removed)};
        window->refillBoxes();
        slot.changed = true;
    }
    window->Divide();
    window->list()->show();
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
    window->model()->sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder, collator);
    if (shown.isValid())
        window->showEntry(shown.row());
    DocumentSlot &slot = Documents().slot(window->slot());
    slot.changed = true;
    slot.undo = Undo::None{};
    UpdateEditCommands(*window);
}
