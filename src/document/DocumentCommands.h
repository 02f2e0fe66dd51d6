#pragma once

class frmDictionary;

// Creating, closing and deleting dictionaries, and claiming and releasing their slots.

// Refuses (true) with a message when five dictionaries are open. Either way the application
// mode becomes DictionaryOpen.
bool CheckDocumentLimit();
// Claims the lowest free slot and shows a new, empty dictionary window for it (no columns yet).
// Called only when a slot is free; returns nullptr otherwise.
frmDictionary *NewDictionaryWindow();
// The last step of a dictionary window's close handler.
void ReleaseDocumentSlot(int slot);

// The main window's active dictionary window, or nullptr.
frmDictionary *ActiveDictionaryWindow();

void NewDictionaryCommand();
void CloseDictionaryCommand();
void DeleteDictionaryCommand();
