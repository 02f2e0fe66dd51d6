#include "document/ui/PrintDictionary.h"

#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/PrintLayout.h"
#include "document/ui/LongOperation.h"
#include "document/ui/frmDictionary.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "desktop/ui/Printer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QItemSelectionModel>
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

bool printOnto(QPrinter &printer, frmDictionary &window, QString *failure)
{
    // Shown with the first step of the progress bar, which lets the windows repaint.
    const LongOperation busy(window.host(), MainTexts::active().printing, false, LongOperation::Show::Later);

    const QList<int> rows = printer.printRange() == QPrinter::Selection ? window.selectedRows()
                                                                        : PrintLayout::allRows(*window.model());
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
    const double size = PrintLayout::fittingFontSize(PrintLayout::lineLength(window.model()->columnCount()),
                                                     out.charactersPerLine());
    if (size != PrintLayout::FontSize)
        out.setPointSize(size);
    const QList<PrintLayout::Page> pages =
        PrintLayout::pages(PrintLayout::blocks(*window.model(), rows, out.charactersPerLine()), out.linesPerPage());

    int first = 0;
    int last = int(pages.size()) - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(std::max(printer.toPage(), printer.fromPage()) - 1, first, last);
    }

    Progress progress(window.progressBar(), (last - first + 1) * copies);
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = first; page <= last; ++page) {
            if (done > 0 && !out.newPage()) {
                out.abort();
                return false;
            }
            for (const PrintLayout::Line &line : pages.at(page)) {
                out.setBold(line.bold);
                out.printLine(line.text);
            }
            progress.step(++done);
        }
    }
    return out.end();
}

Result PrintDictionary(frmDictionary &window, QWidget *owner)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString path = Documents().slot(window.slot()).path;
    printer.setDocName(path.isEmpty() ? window.windowTitle() : QFileInfo(path).completeBaseName());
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

} // namespace DictionaryPrint
