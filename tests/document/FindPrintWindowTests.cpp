// SPDX-License-Identifier: GPL-3.0-or-later
// Find, print and properties through the real windows, offscreen; printing goes into PDF files
// that are read back as text.
#include "Dialogs.h"
#include "FileSizeLimit.h"
#include "texts/InterfaceLanguage.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/frmProperties.h"
#include "document/ui/frmSearch.h"
#include "document/ui/PrintDictionary.h"
#include "document/ui/WordBox.h"
#include "platform/Settings.h"
#include "platform/ui/MessageBox.h"
#include "desktop/ui/Printer.h"
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

QByteArray vcbFile(const QByteArray &saver, const QList<QByteArrayList> &entries,
                   const QByteArrayList &languages = {"English", "Nederlands"})
{
    QByteArray bytes = "[Wordfolio File]\r\n 2 \r\n" + saver + "\r\n[Languages]\r\nPage\r\n";
    for (const QByteArray &language : languages)
        bytes += language + "\r\n";
    bytes += "[Data]\r\n";
    for (const QByteArrayList &entry : entries) {
        for (const QByteArray &cell : entry)
            bytes += cell + kSeparator;
    }
    return bytes + "[EOF]\r\n";
}

// Entry 2 holds House and entry 5 USA; 12 is only ever a page.
QByteArray findFile()
{
    return vcbFile("Jan de Vries", {{"1", "apple", "appel"},
                                    {"2", "House", "huis"},
                                    {"12", "cheese", "kaas"},
                                    {"3", "dog", "hond"},
                                    {"4", "USA", "VS"}});
}

frmDictionary *openFile(const QByteArray &bytes, const QString &name = u"words.vcb"_s)
{
    Program::start({Program::writeFile(name, bytes)});
    return Program::activeDictionary();
}

QString pdfText(const QString &path)
{
    QProcess tool;
    tool.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return u"(pdftotext failed: %1)"_s.arg(QString::fromUtf8(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The words of the text in order, blanks and line ends dropped.
QStringList wordsOf(const QString &text)
{
    return text.simplified().split(u' ', Qt::SkipEmptyParts);
}

// The words of each printed page.
QList<QStringList> pageWords(const QString &pdf)
{
    QList<QStringList> pages;
    for (const QString &page : pdfText(pdf).split(u'\f')) {
        if (!page.trimmed().isEmpty())
            pages.append(wordsOf(page));
    }
    return pages;
}

DictionaryPrint::Result printInto(frmDictionary &window, const PrintDialog::Answer &answer)
{
    PrintDialog::queueAnswer(answer);
    return DictionaryPrint::PrintDictionary(window, MainWindow());
}

} // namespace

class FindPrintWindowTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read printed PDF files back");
    }

    void init()
    {
        TestEnvironment::reset();
    }

    // "us" finds House, then USA, then nothing, then House again; the boxes show the entry
    // found without marking the dictionary changed; other selected entries stay selected.
    void findThroughTheDialog()
    {
        frmDictionary *window = openFile(findFile());
        QVERIFY(window);
        frmMain *main = MainWindow();
        QItemSelectionModel *selection = window->list()->selectionModel();
        selection->select(window->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

        frmSearch dialog(main, [main] { return main->activeDictionary(); });
        dialog.showDialog();
        QVERIFY(dialog.isVisible() && !dialog.isModal());
        QApplication::setActiveWindow(&dialog); // keys go to the dialog, not to the dictionary
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *ok = dialog.findChild<QPushButton *>(u"cmdOk"_s);
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(dialog.searchBox(), u"us"_s);
        QVERIFY(ok->isEnabled());

        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(window->list()->currentIndex().row(), 1);
        QCOMPARE(window->currentEntry(), 1);
        QCOMPARE(window->wordBox(1)->text(), u"House"_s);
        QVERIFY(selection->isRowSelected(3, {}));
        QVERIFY(!selection->isRowSelected(0, {})); // the entry selected before lets go
        QVERIFY(!Documents().active().changed);
        QVERIFY(main->panelText(2).isEmpty());

        // Return goes to the dialog, not to the dictionary that has the keyboard in the frame.
        QApplication::setActiveWindow(&dialog);
        QTest::keyClick(dialog.searchBox(), Qt::Key_Return); // the default button
        QCOMPARE(window->currentEntry(), 4);
        QCOMPARE(window->wordBox(2)->text(), u"VS"_s);
        QVERIFY(!selection->isRowSelected(1, {}));
        QVERIFY(selection->isRowSelected(3, {}));

        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().last().text, u"No (more) matches found"_s);
        QCOMPARE(MessageBox::shown().last().icon, MessageBox::Icon::Information);
        QCOMPARE(window->currentEntry(), 4);
        // Typing goes on in the search box, replacing the text.
        QCOMPARE(QApplication::focusWidget(), dialog.searchBox());
        QCOMPARE(dialog.searchBox()->selectedText(), u"us"_s);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(window->currentEntry(), 1);

        // A text only held by a page is not found; closing the window asks nothing.
        dialog.searchBox()->setText(u"12"_s);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 2);
        QVERIFY(!Documents().active().changed);
        QVERIFY(window->close());
        QCOMPARE(MessageBox::shown().size(), 2);

        // With no dictionary left, nothing is searched and nothing is said.
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 2);
    }

    // Each window keeps its own search position: F3 in a second, smaller dictionary finds its
    // first matches instead of starting past its end, and going back goes on where that window
    // stopped. A new text starts at the window's current entry.
    void eachWindowSearchesFromItsOwnPosition()
    {
        frmDictionary *first = openFile(findFile());
        OpenDictionary(*MainWindow(), Program::writeFile(u"small.vcb"_s, vcbFile("x", {{"1", "bus", "bus"},
                                                                                       {"2", "cat", "kat"},
                                                                                       {"3", "Muse", "muze"}})));
        frmDictionary *second = Program::activeDictionary();
        QVERIFY(second && second != first);
        frmMain *main = MainWindow();
        const auto activate = [main](frmDictionary *window) {
            main->mdiArea()->setActiveSubWindow(window);
            QCOMPARE(main->activeDictionary(), window);
        };
        activate(first);
        Program::trigger(u"mnuFind"_s);
        auto *dialog = main->findChild<frmSearch *>();
        QTest::keyClicks(dialog->searchBox(), u"us"_s);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(first->currentEntry(), 1);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(first->currentEntry(), 4);

        activate(second);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(second->currentEntry(), 0);
        QVERIFY(MessageBox::shown().isEmpty());
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(second->currentEntry(), 2);

        activate(first);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().last().text, u"No (more) matches found"_s);
        QCOMPARE(first->currentEntry(), 4);

        // A new text: the search starts at the current entry, which counts itself.
        activate(second);
        second->showEntry(1);
        dialog->searchBox()->setText(u"a"_s);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(second->currentEntry(), 1);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(MessageBox::shown().size(), 2);
        Program::trigger(u"mnuFindNext"_s);
        QCOMPARE(second->currentEntry(), 1);
        dialog->close();
    }

    // The frame's entries and buttons reach the dialogs; F3 goes on after the dialog closed.
    void commandsOfTheFrame()
    {
        frmDictionary *window = openFile(findFile());
        frmMain *main = MainWindow();
        Program::trigger(u"mnuFind"_s);
        auto *dialog = main->findChild<frmSearch *>();
        QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
        QTest::keyClicks(dialog->searchBox(), u"us"_s);
        dialog->findChild<QPushButton *>(u"cmdCancel"_s)->click();
        QVERIFY(!dialog->isVisible());
        // F3 is the Edit menu's "Find next".
        QAction *next = Program::action(u"mnuFindNext"_s);
        QVERIFY(Program::menu(u"mnuEdit"_s)->actions().contains(next));
        QCOMPARE(next->text(), u"Find &next"_s);
        QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F3));
        next->trigger();
        QCOMPARE(window->currentEntry(), 1);
        next->trigger();
        QCOMPARE(window->currentEntry(), 4);
        // The find button opens it again: the next search starts at the current entry.
        main->button(ToolbarButton::Find)->trigger();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->searchPosition(window), -1);

        QTemporaryDir dir;
        PrintDialog::queueAnswer({true, dir.filePath(u"button.pdf"_s)});
        main->button(ToolbarButton::Print)->trigger();
        QVERIFY(pdfText(dir.filePath(u"button.pdf"_s)).contains(u"cheese"_s));
        PrintDialog::queueAnswer({true, dir.filePath(u"menu.pdf"_s)});
        Program::trigger(u"mnuPrint"_s);
        QVERIFY(QFile::exists(dir.filePath(u"menu.pdf"_s)));

        QString title;
        Dialogs::whenModal([&title](QWidget *modal) {
            title = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        Program::trigger(u"mnuProperties"_s);
        QCOMPARE(title, u"Properties"_s);
        QVERIFY(!Documents().active().changed);
    }

    // A file opened beside another takes the keyboard focus; so a dialog that gives the focus
    // back when it closes (print, properties) leaves the new dictionary the active one.
    void openedDictionaryKeepsTheFocusAcrossDialogs()
    {
        frmDictionary *first = openFile(findFile());
        QApplication::setActiveWindow(MainWindow());
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        first->wordBox(1)->setFocus();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), first->wordBox(1));

        OpenDictionary(*MainWindow(), Program::writeFile(u"second.vcb"_s, findFile()));
        frmDictionary *second = MainWindow()->activeDictionary();
        QVERIFY(second && second != first);
        QApplication::processEvents();
        QVERIFY(second->isAncestorOf(QApplication::focusWidget()));

        // The dialog closes and the frame is the active window again, as the window manager makes it.
        Dialogs::whenModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        Program::trigger(u"mnuProperties"_s);
        QApplication::setActiveWindow(MainWindow());
        QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
        QCOMPARE(MainWindow()->activeDictionary(), second);
        QVERIFY(second->isAncestorOf(QApplication::focusWidget()));
    }

    void findDialogInDutch()
    {
        setInterfaceLanguage(1);
        frmSearch dialog(nullptr, [] { return nullptr; });
        QCOMPARE(dialog.windowTitle(), u"Zoeken"_s);
        QCOMPARE(dialog.findChild<QPushButton *>(u"cmdOk"_s)->text(), u"&Volgend woord"_s);
        QCOMPARE(dialog.findChild<QPushButton *>(u"cmdCancel"_s)->text(), u"&Sluiten"_s);
        QCOMPARE(dialog.searchBox()->accessibleName(), u"Tik hier wat je wilt zoeken:"_s);
    }

    // The name, the heading, every word in list order and the page number; two copies follow
    // each other.
    void printAllToPdf()
    {
        frmDictionary *window = openFile(findFile());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"all.pdf"_s);
        QCOMPARE(printInto(*window, {true, pdf, 2}), DictionaryPrint::Result::Printed);
        QCOMPARE(PrintDialog::requests(), QList<bool>{true}); // the first entry is selected
        const QStringList once{u"words"_s, u"Page"_s, u"English"_s, u"Nederlands"_s, u"1"_s, u"apple"_s, u"appel"_s,
                               u"2"_s, u"House"_s, u"huis"_s, u"12"_s, u"cheese"_s, u"kaas"_s,
                               u"3"_s, u"dog"_s, u"hond"_s, u"4"_s, u"USA"_s, u"VS"_s,
                               u"Page"_s, u"1"_s, u"of"_s, u"1"_s};
        QCOMPARE(pageWords(pdf), (QList<QStringList>{once, once}));
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(MainWindow()->panelText(2).isEmpty());
        QVERIFY(!MainWindow()->statusProgressBar()->isVisible());
    }

    void printSelectionOnly()
    {
        frmDictionary *window = openFile(findFile());
        QItemSelectionModel *selection = window->list()->selectionModel();
        selection->clearSelection();
        for (int row : {4, 1})
            selection->select(window->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"selection.pdf"_s);
        PrintDialog::Answer answer{true, pdf};
        answer.selectionOnly = true;
        QCOMPARE(printInto(*window, answer), DictionaryPrint::Result::Printed);
        QCOMPARE(wordsOf(pdfText(pdf)), (QStringList{u"words"_s, u"Page"_s, u"English"_s, u"Nederlands"_s, u"2"_s,
                                                      u"House"_s, u"huis"_s, u"4"_s, u"USA"_s, u"VS"_s, u"Page"_s,
                                                      u"1"_s, u"of"_s, u"1"_s}));
    }

    // A long printout loses no letter: a 40-letter word and a six-digit page go on on the next
    // line of their entry, and every page carries the name, the headings and its number, in
    // either language.
    void printoutLosesNothing_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pageHeading");
        QTest::addColumn<QString>("pageOf");
        QTest::newRow("English") << 0 << u"Page"_s << u"Page %1 of %2"_s;
        QTest::newRow("Dutch") << 1 << u"Pag."_s << u"Pagina %1 van %2"_s;
    }

    void printoutLosesNothing()
    {
        QFETCH(int, language);
        QFETCH(QString, pageHeading);
        QFETCH(QString, pageOf);
        const QByteArray word40 = "Donaudampfschifffahrtsgesellschaftskapit";
        QCOMPARE(word40.size(), 40);
        QList<QByteArrayList> entries{{"123456", word40, "kapitein"}};
        for (int i = 1; i < 150; ++i)
            entries.append({QByteArray::number(i), "word" + QByteArray::number(i), "woord" + QByteArray::number(i)});
        Settings::APL.write(QString::number(language));
        frmDictionary *window = openFile(vcbFile("x", entries), u"Lange lijst.vcb"_s);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"long.pdf"_s);
        QCOMPARE(printInto(*window, {true, pdf}), DictionaryPrint::Result::Printed);

        const QList<QStringList> pages = pageWords(pdf);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QStringList listed;
        for (int n = 0; n < pages.size(); ++n) {
            const QStringList &page = pages[n];
            QCOMPARE(page.mid(0, 5), (QStringList{u"Lange"_s, u"lijst"_s, pageHeading, u"English"_s, u"Nederlands"_s}));
            const QStringList number = pageOf.arg(n + 1).arg(pages.size()).split(u' ');
            QCOMPARE(page.mid(page.size() - 4), number);
            listed += page.mid(5, page.size() - 9);
        }
        // The first entry: its page and its word each go on on a second line.
        QCOMPARE(listed.mid(0, 6), (QStringList{u"12345"_s, QString::fromLatin1(word40.left(30)), u"kapitein"_s,
                                                u"6"_s, QString::fromLatin1(word40.mid(30)), u"1"_s}));
        QCOMPARE(listed.size(), 6 + 3 * 148 + 2);
        QCOMPARE(listed.last(), u"woord149"_s);
    }

    // File > Print Preview shows the pages Print prints, and its print button prints them
    // through the print dialog, as Print does.
    void printPreviewShowsWhatPrintPrints()
    {
        QList<QByteArrayList> entries;
        for (int i = 0; i < 150; ++i)
            entries.append({QByteArray::number(i), "word" + QByteArray::number(i), "woord" + QByteArray::number(i)});
        frmDictionary *window = openFile(vcbFile("x", entries));
        QTemporaryDir dir;
        const QString printed = dir.filePath(u"printed.pdf"_s);
        QCOMPARE(printInto(*window, {true, printed}), DictionaryPrint::Result::Printed);
        const int pages = int(pageWords(printed).size());
        QVERIFY(pages >= 3);

        QCOMPARE(Program::action(u"mnuPrintPreview"_s)->text(), u"Print Pre&view"_s);
        const QString fromPreview = dir.filePath(u"preview.pdf"_s);
        int previewPages = 0;
        bool closed = false;
        Dialogs::whenModal(u"frmPrintPreview"_s, [&](QWidget *dialog) {
            auto *preview = dialog->findChild<QPrintPreviewWidget *>();
            previewPages = preview ? preview->pageCount() : -1;
            QAction *print = nullptr;
            for (QAction *action : dialog->findChildren<QAction *>()) {
                if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                    print = action;
            }
            QVERIFY(print);
            PrintDialog::queueAnswer({true, fromPreview});
            print->trigger();
            closed = !dialog->isVisible();
            if (!closed)
                static_cast<QDialog *>(dialog)->reject();
        });
        Program::trigger(u"mnuPrintPreview"_s);
        QCOMPARE(previewPages, pages);
        QVERIFY(closed);
        QCOMPARE(pageWords(fromPreview), pageWords(printed));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Ten languages of 30-letter words: a line of 316 characters on A4 keeps every word whole.
    void printLongLinesKeepsEveryWord()
    {
        QByteArrayList languages;
        QByteArrayList entry{"7"};
        QStringList expected{u"7"_s};
        for (int language = 0; language < 10; ++language) {
            languages << "Language" + QByteArray::number(language);
            const QByteArray word = QByteArray(27, char('a' + language)) + "x" + QByteArray::number(language + 10);
            entry << word;
            expected << QString::fromLatin1(word);
        }
        frmDictionary *window = openFile(vcbFile("x", {entry}, languages));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"long.pdf"_s);
        QCOMPARE(printInto(*window, {true, pdf}), DictionaryPrint::Result::Printed);
        const QStringList words = wordsOf(pdfText(pdf));
        QCOMPARE(words.size(), 1 + 11 + expected.size() + 4);
        QCOMPARE(words.mid(12, expected.size()), expected);
    }

    // Words of other alphabets, a decomposed accent (which goes through the text engine), a
    // curly apostrophe and a word holding a tab and a line break: each is printed whole and in
    // its place among the words around it.
    void printKeepsEveryAlphabetInPlace()
    {
        frmDictionary *window = openFile(findFile());
        DictionaryModel *model = window->model();
        model->setCell(0, 1, u"Ελληνικά"_s);
        model->setCell(1, 1, u"Кошка"_s);
        model->setCell(2, 1, u"cafe\u0301 crème"_s);
        model->setCell(3, 1, u"der\tHund\r\ndie Katze"_s);
        model->setCell(4, 1, u"don’t"_s);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"alphabets.pdf"_s);
        QCOMPARE(printInto(*window, {true, pdf}), DictionaryPrint::Result::Printed);
        const QStringList words = wordsOf(pdfText(pdf).normalized(QString::NormalizationForm_C));
        QCOMPARE(words, (QStringList{u"words"_s, u"Page"_s, u"English"_s, u"Nederlands"_s,
                                     u"1"_s, u"Ελληνικά"_s, u"appel"_s, u"2"_s, u"Кошка"_s, u"huis"_s,
                                     u"12"_s, u"café"_s, u"crème"_s, u"kaas"_s,
                                     u"3"_s, u"der"_s, u"Hund"_s, u"die"_s, u"Katze"_s, u"hond"_s,
                                     u"4"_s, u"don’t"_s, u"VS"_s, u"Page"_s, u"1"_s, u"of"_s, u"1"_s}));
    }

    void printCancelledOrFailing()
    {
        frmDictionary *window = openFile(findFile());
        PrintDialog::Answer cancel;
        cancel.accepted = false;
        QCOMPARE(printInto(*window, cancel), DictionaryPrint::Result::Cancelled);
        QVERIFY(MessageBox::shown().isEmpty());

        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"no such folder/out.pdf"_s);
        QCOMPARE(printInto(*window, {true, pdf}), DictionaryPrint::Result::Failed);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().last().title, u"Error"_s);
        QCOMPARE(MessageBox::shown().last().icon, MessageBox::Icon::Stop);
        QVERIFY(MainWindow()->panelText(2).isEmpty());
        QVERIFY(!window->progressBar()->isVisible());
    }

    // The PDF engine does not notice a write that fails: a printout into a file the disk cuts
    // short, or leaves empty, is found incomplete, named with the system's reason and not
    // reported as printed. It was printed into a file beside the target, so a PDF printed
    // there before stays as it was, and nothing else is left behind.
    void printIntoAFileTheDiskCutsShort_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("empty, new file") << 0 << false;
        QTest::newRow("cut off, new file") << 4096 << false;
        QTest::newRow("cut off, over an old printout") << 4096 << true;
    }

    void printIntoAFileTheDiskCutsShort()
    {
        QFETCH(int, limit);
        QFETCH(bool, oldFile);
        frmDictionary *window = openFile(findFile());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"full.pdf"_s);
        QByteArray old;
        if (oldFile) {
            QCOMPARE(printInto(*window, {true, pdf}), DictionaryPrint::Result::Printed);
            QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
            old = Program::readFile(pdf);
            QVERIFY(old.size() > limit);
        }
        DictionaryPrint::Result result;
        {
            FileSizeLimit full{rlim_t(limit)};
            QVERIFY(full.isActive());
            result = printInto(*window, {true, pdf});
        }
        QCOMPARE(result, DictionaryPrint::Result::Failed);
        QCOMPARE(QFileInfo::exists(pdf), oldFile);
        if (oldFile)
            QCOMPARE(Program::readFile(pdf), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), int(oldFile));
        QCOMPARE(MessageBox::shown().size(), 1);
        const MessageBox::Shown shown = MessageBox::shown().last();
        QCOMPARE(shown.title, u"Error"_s);
        QCOMPARE(shown.icon, MessageBox::Icon::Stop);
        QVERIFY2(shown.text.startsWith(u"Wordfolio detected an unexpected error"_s), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(QDir::toNativeSeparators(pdf) + u": "_s + QString::fromLocal8Bit(strerror(EFBIG))),
                 qPrintable(shown.text));
        QVERIFY(MainWindow()->panelText(2).isEmpty());
        QVERIFY(!MainWindow()->statusProgressBar()->isVisible());

        // Room again: the same printout is whole, replaces the old one keeping its mode, and
        // says nothing.
        MessageBox::clearShown();
        QCOMPARE(printInto(*window, {true, pdf}), DictionaryPrint::Result::Printed);
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(wordsOf(pdfText(pdf)).contains(u"House"_s));
        if (oldFile)
            QCOMPARE(QFile::permissions(pdf) & 0x7077,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"full.pdf"_s});
    }

    // A target that is no regular file gets the finished document in one checked write: a
    // device that takes nothing is a failed printout, named with the reason.
    void printIntoADeviceThatIsFull()
    {
        if (!QFileInfo::exists(u"/dev/full"_s))
            QSKIP("no /dev/full here");
        frmDictionary *window = openFile(findFile());
        QCOMPARE(printInto(*window, {true, u"/dev/full"_s}), DictionaryPrint::Result::Failed);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().last().text.contains(u"/dev/full: "_s + QString::fromLocal8Bit(strerror(ENOSPC))),
                 qPrintable(MessageBox::shown().last().text));
        MessageBox::clearShown();
        QCOMPARE(printInto(*window, {true, u"/dev/null"_s}), DictionaryPrint::Result::Printed);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // A file saved by someone else shows that saver; after this program saved it, the user.
    void propertiesOfAFile()
    {
        frmDictionary *window = openFile(findFile(), u"Getallen.vcb"_s);
        const QString path = Documents().active().path;
        const auto read = [window] {
            QStringList values;
            Dialogs::whenModal([&values](QWidget *dialog) {
                for (const char *name : {"txtFileName", "txtFilePath", "txtCWords", "txtCLanguages", "txtUser"}) {
                    auto *box = dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
                    values << (box && box->isReadOnly() ? box->toolTip() : u"(missing)"_s);
                }
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            ShowDictionaryProperties(*window, MainWindow());
            return values;
        };
        QCOMPARE(read(), (QStringList{u"Getallen.vcb"_s, path, u"5"_s, u"2"_s, u"Jan de Vries"_s}));
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(read(), (QStringList{u"Getallen.vcb"_s, path, u"5"_s, u"2"_s, u"teacher"_s}));
        QVERIFY(QFile::remove(path));
        QCOMPARE(read().mid(0, 2), (QStringList{u"The file no longer exists"_s, u"The file no longer exists"_s}));
        setInterfaceLanguage(1);
        QCOMPARE(read().mid(0, 2), (QStringList{u"Het bestand bestaat niet meer"_s, u"Het bestand bestaat niet meer"_s}));
        setInterfaceLanguage(0);
    }

    // A path longer than its box shows its start and its file name with "..." between, and
    // whole as the tooltip and while the box has the focus (to be selected and copied).
    void propertiesElideALongPathInTheMiddle()
    {
        const QString folder = u"a folder with a rather long name for the lists of the second year"_s;
        frmDictionary *window = openFile(findFile(), folder + u'/' + folder + u"/Getallen.vcb"_s);
        const QString path = Documents().active().path;
        QString shown, tip, focused;
        int room = 0, used = 0;
        Dialogs::whenModal([&](QWidget *dialog) {
            auto *box = dialog->findChild<QLineEdit *>(u"txtFilePath"_s);
            shown = box->text();
            tip = box->toolTip();
            room = box->width();
            used = box->fontMetrics().horizontalAdvance(shown);
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &in);
            focused = box->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        ShowDictionaryProperties(*window, MainWindow());
        QCOMPARE(tip, path);
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.endsWith(u"Getallen.vcb"_s) && shown.startsWith(path.left(4)),
                 qPrintable(shown));
        QVERIFY(used <= room);
        QCOMPARE(focused, path);
    }

    void propertiesOfANewDictionaryInDutch()
    {
        Program::start();
        setInterfaceLanguage(1);
        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window);
        QString title;
        QStringList values;
        Dialogs::whenModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            for (const char *name : {"txtFileName", "txtFilePath", "txtCLanguages"})
                values << dialog->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
            dialog->findChild<QPushButton *>(u"cmdClose"_s)->click();
        });
        ShowDictionaryProperties(*window, MainWindow());
        QCOMPARE(title, u"Eigenschappen"_s);
        QCOMPARE(values, (QStringList{u"Nog niet opgeslagen"_s, u"Nog niet opgeslagen"_s, u"2"_s}));
    }
};

WORDFOLIO_TEST(FindPrintWindowTests);
#include "FindPrintWindowTests.moc"
