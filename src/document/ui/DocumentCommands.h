// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DocumentHost;
class frmDictionary;

// Creating, closing and deleting dictionaries, and claiming and releasing their slots.

// Refuses (true) with a message when five dictionaries are open. Either way the application
// mode becomes DictionaryOpen.
bool CheckDocumentLimit();
// Claims the lowest free slot and shows a new, empty dictionary window for it in the host (no
// columns yet). Called only when a slot is free; returns nullptr otherwise.
frmDictionary *NewDictionaryWindow(DocumentHost &host);
// The last step of a dictionary window's close handler.
void ReleaseDocumentSlot(DocumentHost &host, int slot);

// A new dictionary with two languages.
void NewDictionaryCommand(DocumentHost &host);
void CloseDictionaryCommand(frmDictionary &window);
// Asks, then closes the window and deletes its file.
void DeleteDictionaryCommand(frmDictionary &window);
