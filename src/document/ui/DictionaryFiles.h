// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DocumentHost;
class frmDictionary;

#include <QString>

// Moving dictionaries between files and windows. Each reports its own failures; callers get no
// result.

// Opens the file at path in a new dictionary window of the host; an empty path asks with the
// file dialog.
void OpenDictionary(DocumentHost &host, const QString &path = QString());
// Appends the entries of a chosen file to the window's dictionary.
void ImportDictionary(frmDictionary &window);
// Writes the window's dictionary to its file; a dictionary without a usable file asks for a name.
// A failed write says why, then asks for another name. The window's changed flag tells whether
// its words were written: it stays set after a cancel or a failure.
void SaveDictionary(frmDictionary &window);
// Asks for a file name, then saves there; a file open in another window is refused, an existing
// file is replaced only after Yes. Asks for a name again after a refusal, a No or a failed write,
// until a save succeeds or the dialog is cancelled.
void SaveDictionaryAs(frmDictionary &window);
