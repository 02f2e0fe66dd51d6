#pragma once

// The entry commands of the Edit menu and the edit toolbar, acting on the active dictionary
// window and on the list or the entry box that had the focus last.

// Asks, then deletes the selected entries, keeping them for undo.
void DeleteSelectedEntries();
void SelectAllEntries();
// Copy, then delete (the list) or remove the selected text (an entry box).
void CutSelection();
// Takes back the last add, delete, add-language or delete-language of the active dictionary.
void UndoLastChange();

// The clipboard: entries in the program's own format, or as tab-separated text for other
// programs; paste appends entries or replaces an entry box's selected text.
void CopyWords();
void CopyWordsAsText();
void PasteWords();
