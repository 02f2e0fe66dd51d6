#pragma once

class DocumentHost;
class frmDictionary;

// Moving dictionaries between files and windows. Each takes its path from App().PendingPath
// (empty: ask with the file dialog), reports its own failures and ends with PendingPath empty.

// Opens the file in a new dictionary window of the host.
void OpenDictionary(DocumentHost &host);
// Appends the entries of a chosen file to the window's dictionary.
void ImportDictionary(frmDictionary &window);
// Writes the window's dictionary to its file; a dictionary without a usable file asks for a name.
void SaveDictionary(frmDictionary &window);
// Asks for a file name, then saves there.
void SaveDictionaryAs(frmDictionary &window);
