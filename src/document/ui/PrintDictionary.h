// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QWidget;
class frmDictionary;

// Printing a dictionary window's word list as a table in a fixed-pitch font (see PrintLayout):
// on every page the dictionary's name, the bold heading and, at the bottom, "Page N of M".
namespace DictionaryPrint {

enum class Result { Printed, Cancelled, Failed };

// Shows the print dialog (printer, copies, all or the selection, pages), then prints. While
// pages are made the status bar shows "Printing..." and its progress bar, and the windows keep
// repainting. A failing printer withdraws the document where it can and says so in a message
// box, which names the file of a printout into a file that could not be written whole; Cancel
// prints nothing and says nothing.
Result PrintDictionary(frmDictionary &window, QWidget *owner);

// The print preview: the pages exactly as Print prints the whole list, on the printer's paper.
// Its print button goes through the print dialog and the checks of PrintDictionary, on the
// paper chosen in the preview. Printed when it printed, Cancelled when closed without.
Result PreviewDictionary(frmDictionary &window, QWidget *owner);

// The printing itself, onto a printer the dialog has set up (or the preview's); false when the
// printer failed. For a printout into a file, failure (when given) receives the file's name and
// the reason.
bool printOnto(QPrinter &printer, frmDictionary &window, QString *failure = nullptr);

// The name printed at the top of every page: the file's name without its extension, or the
// window's caption for a dictionary without a file.
QString documentName(const frmDictionary &window);

} // namespace DictionaryPrint
