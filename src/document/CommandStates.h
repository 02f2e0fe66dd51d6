// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which editing and column commands can run, from what the active dictionary holds. The frame
// applies these to its menu entries and toolbar buttons; the rules live here so they can be
// checked without a window.

// The commands of the Edit and Dictionary menus and the toolbars that follow the active
// dictionary, its undo history and where the focus is.
struct EditCommandStates {
    bool test = false;          // the Test entry and button: there are entries
    bool find = false;          // the Find entry and button
    bool selectAll = false;
    bool undo = false;          // the Undo entry and button: something to undo
    bool redo = false;          // the Redo entry: something to redo
    bool deleteEntries = false; // the Delete entry and button: the list has the focus and entries
    bool copySpecial = false;
    bool cut = false;           // the Cut and Copy entries and buttons: an entry box has the
    bool copy = false;          // focus, or the list has it and holds entries
    bool addLanguage = false;   // the Add language entry and button: fewer than ten languages
    bool symbols = false;       // the Symbols button: an entry box has the focus

    bool operator==(const EditCommandStates &) const = default;
};

// entries and columns of the active dictionary (0 without one; columns counts the page column),
// whether its history has a step to undo and one to redo, and whether the word list got the
// focus last. Undo and Redo work wherever the focus is: typed words are steps too.
EditCommandStates editCommandStates(int entries, int columns, bool hasUndo, bool hasRedo, bool listFocus);

// The entries of the column pop-up menu for a clicked column.
struct ColumnCommandStates {
    bool addLanguage = false;    // fewer than ten languages
    bool renameLanguage = false; // not the page column
    bool deleteLanguage = false; // not the page column, and more than two languages
    bool sortAZ = false;
    bool sortZA = false;

    bool operator==(const ColumnCommandStates &) const = default;
};

// columnCount counts the page column; pageColumn tells whether the clicked column is it.
ColumnCommandStates columnCommandStates(int columnCount, bool pageColumn);
