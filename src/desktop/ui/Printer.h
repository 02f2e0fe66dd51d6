// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>

class QPrinter;
class QTemporaryFile;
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

// Text output onto a printer in a fixed-pitch font, line by line down the printable area of
// the page, each text from a character column on; a new page starts when asked. Any failure of
// the printer (it cannot be opened, a page cannot be started) is kept and reported by failed()
// and end().
//
// A text of letters that stand for themselves (Latin, Greek, Cyrillic and the common signs the
// font has) goes straight to glyphs through a per-character table; any other text is shaped
// once by the text engine and kept. A page goes to the printer as one run of glyphs per font,
// each glyph at its own place: the PDF engine writes every run with its own state and font
// set-up, and a page holds thousands of glyphs on a few dozen lines.
//
// A printout into a file never destroys the file it replaces: it is printed into a temporary
// file beside it, which replaces the old one only once it is found whole (the PDF engine does
// not notice writes that fail, so a full disk would otherwise leave a cut-off file as a
// success). A target that is no regular file (a device, a pipe), or whose folder cannot take a
// temporary file, receives the finished document in one checked write.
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
    // Prints text on the current line from character column on.
    void printAt(int column, QStringView text);
    // Goes to the next line.
    void endLine();
    // Goes to a line of the page (0 is the top).
    void moveToLine(int line);
    bool newPage();
    // Sends the document to the printer; false when anything failed on the way, including a
    // file that did not come out whole or could not replace the old one.
    bool end();
    // Withdraws the document, where the printer allows it; an old file printed over stays.
    void abort();
    bool failed() const { return m_failed; }
    // The file printed into (empty for a printer), and why it was not written whole, when the
    // system tells it (empty otherwise).
    QString outputFile() const { return m_target; }
    QString errorString() const { return m_errorString; }

private:
    struct Run {
        int font = 0; // in m_runFonts
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    using Shaped = QList<Run>;
    // How a character of one weight is printed: straight as its glyph, or only through the
    // text engine.
    struct CharGlyph {
        enum class Kind : quint8 { Unknown, Direct, Shaped };
        quint32 glyph = 0;
        qint32 advance = 0; // whole device pixels
        Kind kind = Kind::Unknown;
    };
    using CharBlock = std::array<CharGlyph, 256>;

    void applyFont();
    const CharGlyph &charGlyph(int weight, QChar c);
    void printShaped(qreal left, qreal baseline, const QString &text);
    const Shaped &shaped(const QString &text);
    Shaped shape(const QString &text);
    int fontIndex(const QRawFont &font);
    Run &pageRun(int font);
    void flushPage();
    void stageOutputFile();
    bool finishOutputFile();
    void dropStagedFile();

    QPrinter &m_printer;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    QFont m_fonts[2];     // regular and bold, resolved for the printer
    QRawFont m_rawFonts[2];
    // Per weight, the characters of the Basic Multilingual Plane in blocks of 256, made when a
    // character of the block is first printed.
    std::array<std::unique_ptr<CharBlock>, 256> m_chars[2];
    QHash<QString, Shaped> m_shaped[2]; // texts the text engine shaped, relative to the baseline
    QList<QRawFont> m_runFonts; // every font a shaped text uses; 0 and 1 regular and bold
    QList<Run> m_page;    // what the current page holds, one run per font of m_runFonts
    bool m_lineStarted = false; // something is printed on the current line
    qreal m_lineHeight = 1;
    qreal m_ascent = 0;
    qreal m_charWidth = 1;
    qreal m_y = 0;
    bool m_failed = false;
    QString m_errorString;
    // The file the document is meant for, and the temporary file it is printed into first.
    QString m_target;
    std::unique_ptr<QTemporaryFile> m_staged;
    bool m_replaceByRename = false;
};
