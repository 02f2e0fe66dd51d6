// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ImportedDictionary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DocumentHost;
class QWidget;
class frmDictionary;

// Reads a KVTML, CSV or tab-separated file into a dictionary: a delimited file first asks with
// the import dialog how its rows are laid out. Every failure is told in a message box naming
// the file and the line or element; what did not fit (languages beyond ten, entries beyond the
// limit) is told once. Nothing when the file could not be read or the user cancelled.
// Every language has a heading afterwards (see nameLanguages).
std::optional<ImportedDictionary> ReadWordListFile(const QString &path, QWidget *parent);

// Asks for a file name and writes the dictionary there as KVTML, CSV or tab-separated text,
// by the name's extension (a name without one of these gets that of the file type chosen). An existing file is
// replaced only when the user agrees, and a failed write leaves it whole.
// headers: the column headers, the page column's first; title: the dictionary's caption;
// folder: where the file dialog starts (empty: the current folder).
void ExportWordListFile(const QStringList &headers, const QList<QStringList> &entries, const QString &title,
                        const QString &folder, QWidget *parent);

// Opens a KVTML, CSV or tab-separated file as a new dictionary window of the host: captioned by
// the file's name, marked changed and without a file of its own, so saving it asks for a .vcb
// name. A file that cannot be read, or a cancelled import dialog, opens no window.
void OpenWordListFile(DocumentHost &host, const QString &path);

// Export...: writes the window's dictionary as a word list file (see ExportWordListFile), starting
// in the folder of its file, or of the file chosen last.
void ExportDictionary(frmDictionary &window);

// Before Save As of a dictionary read from a word list and not saved yet: the file dialog
// proposes the word list's name as a .vcb file, in its folder.
void ProposeVcbBesideSource(frmDictionary &window);
