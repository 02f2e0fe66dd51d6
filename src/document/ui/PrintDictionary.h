#pragma once

#include <QString>

class QPrinter;
class QWidget;
class frmDictionary;

// Printing a dictionary window's word list as a plain table in a fixed-pitch font: an empty
// line, the bold heading, one block per entry (see PrintLayout), in list order.
namespace DictionaryPrint {

enum class Result { Printed, Cancelled, Failed };

// Shows the print dialog (printer, copies, all or the selection, pages), then prints. While
// pages are made the window's progress bar moves, the status bar shows "Printing..." and the
// windows keep repainting. A failing printer withdraws the document where it can and says so
// in a message box, which names the file of a printout into a file that could not be written
// whole; Cancel prints nothing and says nothing.
Result PrintDictionary(frmDictionary &window, QWidget *owner);

// The printing itself, onto a printer the dialog has set up; false when the printer failed.
// For a printout into a file, failure (when given) receives the file's name and the reason.
bool printOnto(QPrinter &printer, frmDictionary &window, QString *failure = nullptr);

} // namespace DictionaryPrint
