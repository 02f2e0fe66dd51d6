#include "desktop/ui/Printer.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>

#include <cmath>

namespace {

struct Seam {
    bool testMode = false;
    QQueue<PrintDialog::Answer> answers;
    QList<bool> requests;
};

Seam &seam()
{
    static Seam value;
    return value;
}

bool answerFromSeam(QPrinter &printer, bool hasSelection)
{
    seam().requests.append(hasSelection);
    if (seam().answers.isEmpty())
        return false;
    const PrintDialog::Answer answer = seam().answers.dequeue();
    if (!answer.accepted)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.outputFile);
    printer.setCopyCount(answer.copies);
    if (answer.selectionOnly && hasSelection) {
        printer.setPrintRange(QPrinter::Selection);
    } else if (answer.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(answer.fromPage, std::max(answer.toPage, answer.fromPage));
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    return true;
}

// Whether the PDF file at path ends in its trailer; a file the disk cut short lacks it.
bool holdsWholePdf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = 1024;
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    return file.read(tail).contains("%%EOF");
}

// Why nothing more can be written to path, in the system's words: one byte is added and taken
// away again. Empty when the byte could be written.
QString writeFailureOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    const qint64 size = file.size();
    if (file.write(" ", 1) == 1) {
        file.resize(size);
        return {};
    }
    return file.errorString();
}

} // namespace

namespace PrintDialog {

bool exec(QPrinter &printer, bool hasSelection, QWidget *parent)
{
    if (seam().testMode)
        return answerFromSeam(printer, hasSelection);
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile
        | QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintShowPageSize
        | QAbstractPrintDialog::PrintCollateCopies;
    if (hasSelection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

void setTestMode(bool on)
{
    seam().testMode = on;
}

void queueAnswer(const Answer &answer)
{
    seam().answers.enqueue(answer);
}

QList<bool> requests()
{
    return seam().requests;
}

void clear()
{
    seam().answers.clear();
    seam().requests.clear();
}

} // namespace PrintDialog

Printer::Printer(QPrinter &printer)
    : m_printer(printer)
{
}

Printer::~Printer()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

bool Printer::begin(const QString &family, qreal pointSize)
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        m_failed = true;
        return false;
    }
    m_font = QFont(family);
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    if (!QFontInfo(m_font).fixedPitch())
        m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_font.setPointSizeF(pointSize);
    applyFont();
    m_y = 0;
    return true;
}

void Printer::setPointSize(qreal pointSize)
{
    m_font.setPointSizeF(pointSize);
    applyFont();
}

void Printer::applyFont()
{
    if (!m_painter)
        return;
    m_painter->setFont(m_font);
    const QFontMetricsF metrics(m_font, &m_printer);
    m_lineHeight = std::max(metrics.lineSpacing(), 1.0);
    m_ascent = metrics.ascent();
    m_charWidth = std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1.0);
}

int Printer::charactersPerLine() const
{
    const qreal width = m_painter ? m_painter->viewport().width() : m_printer.width();
    return std::max(int(std::floor(width / m_charWidth)), 1);
}

int Printer::linesPerPage() const
{
    const qreal height = m_painter ? m_painter->viewport().height() : m_printer.height();
    return std::max(int(std::floor(height / m_lineHeight)), 1);
}

void Printer::setBold(bool bold)
{
    if (!m_painter || m_font.bold() == bold)
        return;
    m_font.setBold(bold);
    m_painter->setFont(m_font);
}

void Printer::printLine(const QString &text)
{
    if (!m_painter || m_failed)
        return;
    // Blanks cost as much as letters on the way into the printer's document; runs of two or
    // more of them are skipped by placing the next text at its column (the font is fixed-pitch).
    const qsizetype length = text.size();
    qsizetype start = 0;
    while (start < length) {
        while (start < length && text.at(start) == QLatin1Char(' '))
            ++start;
        qsizetype end = start;
        while (end < length && !(text.at(end) == QLatin1Char(' ')
                                 && (end + 1 == length || text.at(end + 1) == QLatin1Char(' '))))
            ++end;
        if (end > start)
            m_painter->drawText(QPointF(start * m_charWidth, m_y + m_ascent), text.mid(start, end - start));
        start = end;
    }
    m_y += m_lineHeight;
}

bool Printer::newPage()
{
    if (!m_painter || m_failed)
        return false;
    if (!m_printer.newPage()) {
        m_failed = true;
        return false;
    }
    m_y = 0;
    return true;
}

bool Printer::end()
{
    if (!m_painter)
        return false;
    if (m_painter->isActive() && !m_painter->end())
        m_failed = true;
    if (!m_failed && !checkOutputFile())
        m_failed = true;
    return !m_failed;
}

QString Printer::outputFile() const
{
    return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
}

bool Printer::checkOutputFile()
{
    const QString path = outputFile();
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    // A device or a pipe printed into cannot be read back.
    if (info.exists() && !info.isFile())
        return true;
    if (info.isFile() && holdsWholePdf(path))
        return true;
    m_errorString = info.isFile() ? writeFailureOf(path) : QString();
    return false;
}

void Printer::abort()
{
    m_printer.abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_failed = true;
}
