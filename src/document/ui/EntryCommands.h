// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class frmDictionary;

// The entry commands of the Edit menu and the edit toolbar, acting on the dictionary window they
// are handed and on its list or the entry box that had the focus last.

// Asks, then deletes the selected entries, keeping them for undo.
void DeleteSelectedEntries(frmDictionary &window);
void SelectAllEntries(frmDictionary &window);
// Copy, then delete (the list) or remove the selected text (an entry box).
void CutSelection(frmDictionary &window);
// Takes back the last change of the dictionary's history (a word typed, entries added, deleted
// or pasted, a sort, a language added, removed or renamed), or makes the last one taken back
// again. Refused with the entry-limit message when entries coming back would not fit.
void UndoLastChange(frmDictionary &window);
void RedoLastChange(frmDictionary &window);

// The clipboard: entries in the program's own format, or as tab-separated text for other
// programs; paste appends entries or replaces an entry box's selected text.
void CopyWords(frmDictionary &window);
void CopyWordsAsText(frmDictionary &window);
void PasteWords(frmDictionary &window);
