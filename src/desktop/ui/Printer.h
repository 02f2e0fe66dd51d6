#pragma once

#include <QFont>
#include <QList>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// The print dialog and the printer a document is printed on.
//
// The dialog is the system's own (printer choice, copies, all or the selection, pages, and
// "Print to File (PDF)"). Tests queue the dialog's answers instead: each answer prints into a
// PDF file, which a test can read back.
namespace PrintDialog {

struct Answer {
    bool accepted = true;
    QString outputFile;     // the PDF file printed into
    int copies = 1;
    bool selectionOnly = false;
    int fromPage = 0;       // with toPage: a page range, 1-based; 0 prints all pages
    int toPage = 0;
};

// Shows the dialog for printer, offering "Selection" when hasSelection. False: cancelled.
bool exec(QPrinter &printer, bool hasSelection, QWidget *parent);

void setTestMode(bool on);
void queueAnswer(const Answer &answer);
// How often the dialog was shown, and whether it offered the selection each time.
QList<bool> requests();
void clear();

} // namespace PrintDialog

// Line-by-line text output onto a printer in a fixed-pitch font: lines go down the printable
// area of the page; a new page starts when asked. Any failure of the printer (it cannot be
// opened, a page cannot be started) is kept and reported by failed() and end(). A document
// printed into a file must be found there whole once it ends: the PDF engine does not notice
// writes that fail, so a full disk would otherwise leave a cut-off file as a success.
class Printer
{
public:
    explicit Printer(QPrinter &printer);
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Opens the document with the font family at pointSize (a fixed-pitch font of the system
    // stands in when the family is not one); false when the printer cannot be opened.
    bool begin(const QString &family, qreal pointSize);
    // Whole characters a line holds, and lines a page holds, in the regular font.
    int charactersPerLine() const;
    int linesPerPage() const;
    // A new size for the font the lines are printed in (from the next line on).
    void setPointSize(qreal pointSize);

    void setBold(bool bold);
    void printLine(const QString &text);
    bool newPage();
    // Sends the document to the printer; false when anything failed on the way, including a
    // file that did not come out whole.
    bool end();
    // Withdraws the document, where the printer allows it.
    void abort();
    bool failed() const { return m_failed; }
    // The file printed into (empty for a printer), and why it was not written whole, when the
    // system tells it (empty otherwise).
    QString outputFile() const;
    QString errorString() const { return m_errorString; }

private:
    void applyFont();
    bool checkOutputFile();

    QPrinter &m_printer;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    qreal m_lineHeight = 1;
    qreal m_ascent = 0;
    qreal m_charWidth = 1;
    qreal m_y = 0;
    bool m_failed = false;
    QString m_errorString;
};
