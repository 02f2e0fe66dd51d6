// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/PrintDictionary.h"

#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/PrintLayout.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/LongOperation.h"
#include "document/ui/frmDictionary.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "desktop/ui/Printer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QTableView>

#include <algorithm>

namespace DictionaryPrint {

namespace {

// Progress while pages are made: the bar and a repaint at most every 30 ms, so a long printout
// costs no time for drawing its own progress.
class Progress
{
public:
    Progress(QProgressBar *bar, int total)
        : m_bar(bar)
    {
        m_bar->setRange(0, std::max(total, 1));
        m_bar->setValue(0);
        m_bar->show();
        m_clock.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~Progress()
    {
        m_bar->setValue(0);
        m_bar->hide();
    }

    void step(int done)
    {
        if (m_clock.elapsed() < 30)
            return;
        m_bar->setValue(done);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        m_clock.restart();
    }

private:
    QProgressBar *m_bar;
    QElapsedTimer m_clock;
};

} // namespace

namespace {

// The file a failed printout went into, with the system's reason where it gave one.
QString describeFailure(const Printer &out)
{
    const QString file = out.outputFile();
    if (file.isEmpty())
        return {};
    const QString name = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    return out.errorString().isEmpty() ? name : name + QStringLiteral(": ") + out.errorString();
}

} // namespace

QString documentName(const frmDictionary &window)
{
    const QString path = Documents().slot(window.slot()).path;
    return path.isEmpty() ? window.caption() : QFileInfo(path).completeBaseName();
}

namespace {

// The name, cut with an ellipsis where it is wider than the line.
QString titleLine(const QString &name, int characters)
{
    const QString flat = PrintLayout::printable(name);
    if (flat.size() <= characters)
        return flat;
    return flat.left(std::max(characters - 1, 0)) + QChar(0x2026);
}

// What every page of a printout shows, and where its entries are: the entries' line counts
// place them on pages, and each page's entries are laid out again as the page is printed, so
// the lines of the whole list are never held at once.
struct ListPrint {
    explicit ListPrint(const DictionaryModel &entries)
        : model(entries)
    {
    }

    const DictionaryModel &model;
    QString title;
    PrintLayout::Block heading;
    int headingLines = 0;
    int width = 0;
    QList<int> rows;       // the entries printed, in order
    QList<int> lineCounts; // the lines of each
    QList<PrintLayout::PageStart> starts;
    PrintLayout::RowLines entry;
};

void printPage(Printer &out, ListPrint &list, int page, const QString &number)
{
    out.setBold(true);
    out.printAt(0, list.title);
    out.endLine();
    out.endLine();
    for (int line = 0; line < list.headingLines; ++line) {
        out.setBold(list.heading.at(line).bold);
        for (const PrintLayout::Piece &piece : list.heading.at(line).pieces)
            out.printAt(piece.column, piece.text);
        out.endLine();
    }
    out.setBold(false);
    for (const PrintLayout::BlockLines &block : PrintLayout::blocksOnPage(list.starts, page, list.lineCounts)) {
        const int row = list.rows.at(block.block);
        if (row >= list.model.entryCount())
            continue;
        list.entry.layOut(list.model, row, list.width);
        for (int line = block.first; line < std::min(block.end, list.entry.lineCount()); ++line) {
            for (const PrintLayout::RowLines::Piece &piece : list.entry.line(line))
                out.printAt(piece.column, piece.text);
            out.endLine();
        }
    }
    out.moveToLine(out.linesPerPage() - 1);
    out.printAt(std::max((out.charactersPerLine() - int(number.size())) / 2, 0), number);
    out.endLine();
}

} // namespace

bool printOnto(QPrinter &printer, frmDictionary &window, QString *failure)
{
    // Shown with the first step of the progress bar, which lets the windows repaint.
    const LongOperation busy(window.host(), MainTexts::active().printing, false, LongOperation::Show::Later);

    const DictionaryModel &model = *window.model();
    const QList<int> rows = printer.printRange() == QPrinter::Selection ? window.selectedRows()
                                                                        : PrintLayout::allRows(model);
    // A printer that makes copies itself gets the count; otherwise (a PDF file) the copies
    // follow each other in the one document, each from a new page.
    int copies = std::max(printer.copyCount(), 1);
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies())
        copies = 1;
    else
        printer.setCopyCount(1);

    Printer out(printer);
    const auto describe = qScopeGuard([&] {
        if (failure && out.failed())
            *failure = describeFailure(out);
    });
    if (!out.begin(QStringLiteral("Courier New"), PrintLayout::FontSize))
        return false;
    const double size = PrintLayout::fittingFontSize(PrintLayout::lineLength(model.columnCount()),
                                                     out.charactersPerLine());
    if (size != PrintLayout::FontSize)
        out.setPointSize(size);
    ListPrint list(model);
    list.width = out.charactersPerLine();
    list.title = titleLine(documentName(window), list.width);
    list.heading = PrintLayout::heading(model, list.width);
    const int listLines = std::max(out.linesPerPage() - PrintLayout::TitleLines - PrintLayout::FooterLines, 1);
    list.headingLines = PrintLayout::headingLinesOnPage(list.heading.size(), listLines);
    list.rows.reserve(rows.size());
    list.lineCounts.reserve(rows.size());
    for (int row : rows) {
        if (row < 0 || row >= model.entryCount())
            continue;
        list.entry.layOut(model, row, list.width);
        list.rows.append(row);
        list.lineCounts.append(list.entry.lineCount());
    }
    list.starts = PrintLayout::pageStarts(list.headingLines, list.lineCounts, listLines);
    const int pageCount = int(list.starts.size());
    const QString format = MainTexts::active().pageOf;

    int first = 0;
    int last = pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(std::max(printer.toPage(), printer.fromPage()) - 1, first, last);
    }

    Progress progress(window.host().statusProgressBar(), (last - first + 1) * copies);
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            if (done > 0 && !out.newPage()) {
                out.abort();
                return false;
            }
            printPage(out, list, page, PrintLayout::pageNumber(format, page + 1, pageCount));
            progress.step(++done);
        }
    }
    return out.end();
}

namespace {

// Prints on printer after the print dialog, telling the user when it failed.
Result printAfterDialog(QPrinter &printer, frmDictionary &window, QWidget *owner)
{
    if (!PrintDialog::exec(printer, window.list()->selectionModel()->hasSelection(), owner))
        return Result::Cancelled;
    QString failure;
    if (printOnto(printer, window, &failure))
        return Result::Printed;
    QString message = MessageTexts::active().unexpectedError;
    if (!failure.isEmpty())
        message += QStringLiteral("\n\n") + failure;
    MessageBox::show(message, MessageTexts::active().errorTitle, MessageBox::Icon::Stop, MessageBox::Buttons::Ok,
                     owner);
    return Result::Failed;
}

// The print button of the preview's toolbar (Qt names it by its own translated text).
QAction *previewPrintAction(QPrintPreviewDialog &dialog)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

Result PrintDictionary(frmDictionary &window, QWidget *owner)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName(window));
    return printAfterDialog(printer, window, owner);
}

Result PreviewDictionary(frmDictionary &window, QWidget *owner)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName(window));
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("frmPrintPreview"));
    dialog.setWindowTitle(Mnemonics::removed(MenuTexts::active().mnuPrintPreview));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&window](QPrinter *preview) { printOnto(*preview, window); });
    Result result = Result::Cancelled;
    if (QAction *print = previewPrintAction(dialog)) {
        // The print button prints as Print does, through the same dialog and its checks, on the
        // paper set up in the preview.
        QObject::disconnect(print, nullptr, &dialog, nullptr);
        QObject::connect(print, &QAction::triggered, &dialog, [&] {
            QPrinter target(QPrinter::HighResolution);
            target.setDocName(printer.docName());
            target.setPageLayout(printer.pageLayout());
            result = printAfterDialog(target, window, &dialog);
            if (result == Result::Printed)
                dialog.accept();
        });
    }
    // Big enough to read a page at its width, within the screen.
    dialog.resize(owner ? owner->size() * 9 / 10 : QSize(900, 700));
    dialog.exec();
    return result;
}

} // namespace DictionaryPrint
