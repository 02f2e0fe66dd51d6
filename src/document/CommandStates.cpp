#include "document/CommandStates.h"

EditCommandStates editCommandStates(int entries, int columns, bool hasUndo, bool listFocus)
{
    EditCommandStates states;
    const bool hasEntries = entries > 0;
    states.test = hasEntries;
    states.find = hasEntries;
    states.selectAll = hasEntries;
    states.undo = hasUndo && listFocus;
    states.undoButton = hasUndo;
    states.deleteEntries = listFocus && hasEntries;
    states.copySpecial = listFocus && hasEntries;
    states.cut = !listFocus || hasEntries;
    states.copy = states.cut;
    states.addLanguage = columns <= 10;
    states.symbols = !listFocus;
    return states;
}

ColumnCommandStates columnCommandStates(int columnCount, bool pageColumn)
{
    ColumnCommandStates states;
    states.addLanguage = columnCount <= 10;
    states.renameLanguage = !pageColumn;
    states.deleteLanguage = !pageColumn && columnCount >= 4;
    states.sortAZ = true;
    states.sortZA = true;
    return states;
}
