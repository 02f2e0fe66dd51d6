// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmDictionary;

// The commands of the column pop-up menu, acting on the dictionary window they are handed and the
// chosen column (Editing().chosenColumn).

// Adds a language right after the chosen column, every entry getting "New Word" there.
void AddLanguage(frmDictionary &window);
// The Dictionary menu's entry and the edit toolbar's button: a language after the last column,
// nothing with ten languages.
void AddLanguageAtEnd(frmDictionary &window);
// Renames the chosen language; a new name is a step of the undo history.
void RenameLanguage(frmDictionary &window);
// Deletes the chosen language column, keeping it for undo. Refused for the page column and when
// only two languages are left.
void DeleteLanguage(frmDictionary &window);
// Reorders the entries by the chosen column, compared as text with the collation of the user's
// locale. The new order is the dictionary's order, and Undo puts the old one back.
void SortByColumn(frmDictionary &window, bool ascending);
