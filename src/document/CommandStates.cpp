// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CommandStates.h"

#include "document/DictionaryModel.h"

EditCommandStates editCommandStates(int entries, int columns, bool hasUndo, bool hasRedo, bool listFocus)
{
    EditCommandStates states;
    const bool hasEntries = entries > 0;
    states.test = hasEntries;
    states.find = hasEntries;
    states.selectAll = hasEntries;
    states.undo = hasUndo;
    states.redo = hasRedo;
    states.deleteEntries = listFocus && hasEntries;
    states.copySpecial = listFocus && hasEntries;
    states.cut = !listFocus || hasEntries;
    states.copy = states.cut;
    states.addLanguage = columns < DictionaryModel::MaxColumns;
    states.symbols = !listFocus;
    return states;
}

ColumnCommandStates columnCommandStates(int columnCount, bool pageColumn)
{
    ColumnCommandStates states;
    states.addLanguage = columnCount < DictionaryModel::MaxColumns;
    states.renameLanguage = !pageColumn;
    states.deleteLanguage = !pageColumn && columnCount > DictionaryModel::MinColumns;
    states.sortAZ = true;
    states.sortZA = true;
    return states;
}
