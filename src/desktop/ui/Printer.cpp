// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/Printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPrintDialog>
#include <QPrinter>
#include <QQueue>
#include <QTemporaryFile>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Puts a finished file on the disk for good: its bytes, then its name in the folder.
void syncFileAndFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        ::fsync(file);
        ::close(file);
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The whole printout at staged takes the place of target in one step; a target that existed
// keeps its mode (and its owner, where the system lets us).
bool replaceByRename(const QString &staged, const QString &target, QString *error)
{
    const QFileInfo info(target);
    const QString real = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray from = QFile::encodeName(staged);
    const QByteArray to = QFile::encodeName(real);
    struct stat old {};
    if (::stat(to.constData(), &old) == 0) {
        ::chmod(from.constData(), old.st_mode & 07777);
        if (::chown(from.constData(), old.st_uid, old.st_gid) != 0) {
            // Not ours to give away; the file keeps the printing user as its owner.
        }
    } else {
        // A new file gets the mode any new file of the user gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(from.constData(), 0666 & ~mask);
    }
    const int file = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && ::fsync(file) == 0;
    if (file >= 0)
        ::close(file);
    if (!synced || ::rename(from.constData(), to.constData()) != 0) {
        *error = systemError();
        return false;
    }
    syncFileAndFolder(real);
    return true;
}

// The whole printout at staged written into target (a device, a pipe, or a file in a folder
// that takes no temporary file), every write checked.
bool writeInto(const QString &staged, const QString &target, QString *error)
{
    QFile in(staged);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    QFile out(target);
    const QFileInfo info(target);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    if (info.isFile())
        mode |= QIODevice::Truncate;
    if (!out.open(mode)) {
        *error = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && !in.atEnd()) {
            *error = in.errorString();
            return false;
        }
        qint64 done = 0;
        while (done < chunk.size()) {
            const qint64 n = out.write(chunk.constData() + done, chunk.size() - done);
            if (n <= 0) {
                *error = out.errorString();
                return false;
            }
            done += n;
        }
    }
    return true;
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
    dropStagedFile();
}

bool Printer::begin(const QString &family, qreal pointSize)
{
    stageOutputFile();
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        m_failed = true;
        dropStagedFile();
        return false;
    }
    m_font = QFont(family);
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    if (!QFontInfo(m_font).fixedPitch())
        m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_font.setBold(false);
    m_font.setPointSizeF(pointSize);
    applyFont();
    m_y = 0;
    return true;
}

void Printer::setPointSize(qreal pointSize)
{
    if (m_lineStarted)
        endLine();
    // What the page holds so far goes out in the fonts it was laid out in.
    flushPage();
    m_font.setPointSizeF(pointSize);
    applyFont();
}

void Printer::applyFont()
{
    if (!m_painter)
        return;
    const bool bold = m_font.bold();
    for (int weight = 0; weight < 2; ++weight) {
        QFont font(m_font, &m_printer);
        font.setBold(weight == 1);
        m_fonts[weight] = font;
        m_rawFonts[weight] = QRawFont::fromFont(font);
        m_shaped[weight].clear();
        for (std::unique_ptr<CharBlock> &block : m_chars[weight])
            block.reset();
    }
    m_runFonts = {m_rawFonts[0], m_rawFonts[1]};
    m_page.resize(m_runFonts.size());
    m_font.setBold(bold);
    m_painter->setFont(m_fonts[bold ? 1 : 0]);
    const QFontMetricsF metrics(m_fonts[0], &m_printer);
    m_lineHeight = std::max(std::round(metrics.lineSpacing()), 1.0);
    m_ascent = std::round(metrics.ascent());
    // Whole device pixels (a 1/1200 inch on a high-resolution printer): every glyph then stands
    // a whole number of pixels from the one before, which the PDF engine writes short.
    m_charWidth = std::max(std::round(metrics.horizontalAdvance(QLatin1Char('M'))), 1.0);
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
    m_font.setBold(bold);
}

namespace {

// Whether c stands for itself, one glyph, in a fixed-pitch font: a letter of these scripts or a
// common sign that the font has. A text of such characters needs no shaping beyond the font's
// own character map.
bool needsNoShaping(QChar c, const QRawFont &font)
{
    if (c.isSurrogate() || c.isMark() || c.unicode() < 0x20)
        return false;
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
        return font.supportsCharacter(c);
    default:
        return false;
    }
}

} // namespace

const Printer::CharGlyph &Printer::charGlyph(int weight, QChar c)
{
    std::unique_ptr<CharBlock> &block = m_chars[weight][c.unicode() >> 8];
    if (!block)
        block = std::make_unique<CharBlock>();
    CharGlyph &entry = (*block)[c.unicode() & 0xff];
    if (entry.kind != CharGlyph::Kind::Unknown)
        return entry;
    const QRawFont &raw = m_rawFonts[weight];
    entry.kind = CharGlyph::Kind::Shaped;
    if (needsNoShaping(c, raw)) {
        quint32 glyph = 0;
        int glyphs = 1;
        QPointF advance;
        if (raw.glyphIndexesForChars(&c, 1, &glyph, &glyphs) && glyphs == 1
            && raw.advancesForGlyphIndexes(&glyph, &advance, 1)) {
            entry.glyph = glyph;
            entry.advance = qint32(std::round(advance.x()));
            entry.kind = CharGlyph::Kind::Direct;
        }
    }
    return entry;
}

int Printer::fontIndex(const QRawFont &font)
{
    const qsizetype index = m_runFonts.indexOf(font);
    if (index >= 0)
        return int(index);
    m_runFonts.append(font);
    return int(m_runFonts.size() - 1);
}

Printer::Run &Printer::pageRun(int font)
{
    if (m_page.size() <= font)
        m_page.resize(font + 1);
    return m_page[font];
}

Printer::Shaped Printer::shape(const QString &text)
{
    // Other scripts, combining marks and letters of fallback fonts go through the text engine.
    const int weight = m_font.bold() ? 1 : 0;
    QTextLayout layout(text, m_fonts[weight], &m_printer);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setLineWidth(std::numeric_limits<int>::max() / 4);
    layout.endLayout();
    Shaped runs;
    for (const QGlyphRun &glyphRun : layout.glyphRuns()) {
        Run run{fontIndex(glyphRun.rawFont()), glyphRun.glyphIndexes(), glyphRun.positions()};
        for (QPointF &position : run.positions)
            position.ry() -= line.ascent();
        runs.append(run);
    }
    return runs;
}

const Printer::Shaped &Printer::shaped(const QString &text)
{
    QHash<QString, Shaped> &cache = m_shaped[m_font.bold() ? 1 : 0];
    // A list of many different words keeps the cache at a bounded size.
    if (cache.size() > 200000)
        cache.clear();
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.insert(text, shape(text));
    return *it;
}

void Printer::printShaped(qreal left, qreal baseline, const QString &text)
{
    for (const Run &run : shaped(text)) {
        Run &target = pageRun(run.font);
        target.glyphs += run.glyphs;
        for (const QPointF &position : run.positions)
            target.positions.append(QPointF(left + position.x(), baseline + position.y()));
    }
}

void Printer::printAt(int column, QStringView text)
{
    if (!m_painter || m_failed || text.isEmpty())
        return;
    m_lineStarted = true;
    const int weight = m_font.bold() ? 1 : 0;
    const qreal left = column * m_charWidth;
    const qreal baseline = m_y + m_ascent;
    Run &run = m_page[weight];
    const qsizetype start = run.glyphs.size();
    qreal x = left;
    for (const QChar c : text) {
        const CharGlyph &glyph = charGlyph(weight, c);
        if (glyph.kind != CharGlyph::Kind::Direct) {
            // The whole text is shaped as one, as its letters may join or combine.
            run.glyphs.resize(start);
            run.positions.resize(start);
            printShaped(left, baseline, text.toString());
            return;
        }
        run.glyphs.append(glyph.glyph);
        run.positions.append(QPointF(x, baseline));
        x += glyph.advance;
    }
}

void Printer::endLine()
{
    m_lineStarted = false;
    m_y += m_lineHeight;
}

void Printer::moveToLine(int line)
{
    m_lineStarted = false;
    m_y = line * m_lineHeight;
}

void Printer::flushPage()
{
    for (int font = 0; font < m_page.size(); ++font) {
        Run &run = m_page[font];
        if (run.glyphs.isEmpty())
            continue;
        if (m_painter && !m_failed) {
            QGlyphRun glyphs;
            glyphs.setRawFont(m_runFonts.at(font));
            glyphs.setRawData(run.glyphs.constData(), run.positions.constData(), int(run.glyphs.size()));
            m_painter->drawGlyphRun(QPointF(), glyphs);
        }
        // The buffers keep their room for the next page.
        run.glyphs.resize(0);
        run.positions.resize(0);
    }
}

bool Printer::newPage()
{
    if (!m_painter || m_failed)
        return false;
    flushPage();
    m_lineStarted = false;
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
    flushPage();
    m_lineStarted = false;
    if (m_painter->isActive() && !m_painter->end())
        m_failed = true;
    if (!m_failed && !finishOutputFile())
        m_failed = true;
    dropStagedFile();
    return !m_failed;
}

void Printer::stageOutputFile()
{
    if (m_printer.outputFormat() != QPrinter::PdfFormat || m_printer.outputFileName().isEmpty())
        return;
    m_target = m_printer.outputFileName();
    const QFileInfo info(m_target);
    const bool regular = !info.exists() || info.isFile();
    if (regular) {
        // Beside the file the link points to, when it is one, so the rename replaces that file.
        const QFileInfo real(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
        auto beside = std::make_unique<QTemporaryFile>(real.absolutePath() + QStringLiteral("/.")
                                                       + real.fileName() + QStringLiteral(".XXXXXX"));
        if (beside->open()) {
            beside->close();
            m_staged = std::move(beside);
            m_replaceByRename = true;
        }
    }
    // A device, or a folder that takes no new file: the document is made aside and written
    // into the target once finished. A folder that does not exist is left to fail on opening.
    if (!m_staged && (!regular || info.absoluteDir().exists())) {
        auto aside = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/wordfolio-print-XXXXXX.pdf"));
        if (aside->open()) {
            aside->close();
            m_staged = std::move(aside);
            m_replaceByRename = false;
        }
    }
    if (m_staged)
        m_printer.setOutputFileName(m_staged->fileName());
}

bool Printer::finishOutputFile()
{
    if (m_target.isEmpty())
        return true;
    if (!m_staged) {
        const QFileInfo info(m_target);
        if (info.isFile() && holdsWholePdf(m_target))
            return true;
        m_errorString = info.isFile() ? writeFailureOf(m_target) : QString();
        return false;
    }
    const QString staged = m_staged->fileName();
    if (!holdsWholePdf(staged)) {
        m_errorString = writeFailureOf(staged);
        return false;
    }
    if (m_replaceByRename)
        return replaceByRename(staged, m_target, &m_errorString);
    return writeInto(staged, m_target, &m_errorString);
}

void Printer::dropStagedFile()
{
    if (m_staged) {
        m_staged.reset(); // removes the temporary file unless it replaced the target
        m_printer.setOutputFileName(m_target);
    }
}

void Printer::abort()
{
    for (Run &run : m_page) {
        run.glyphs.clear();
        run.positions.clear();
    }
    m_printer.abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_failed = true;
    dropStagedFile();
}
