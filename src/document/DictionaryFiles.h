#pragma once

// Moving dictionaries between files and windows. Each takes its path from App().PendingPath
// (empty: ask with the file dialog), reports its own failures and ends with PendingPath empty.

// Opens the file in a new dictionary window.
void OpenDictionary();
// Appends the entries of a chosen file to the active dictionary.
void ImportDictionary();
// Writes the active dictionary to its file; a dictionary without a usable file asks for a name.
void SaveDictionary();
// Asks for a file name, then saves there.
void SaveDictionaryAs();
