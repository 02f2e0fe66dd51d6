// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddressSpaceLimit.h"
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/VcbFormat.h"
#include "document/ui/frmDictionary.h"
#include "document/KvtmlFormat.h"
#include "document/ui/VcbCharacterCheck.h"
#include "document/ui/WordListFiles.h"
#include "document/ui/frmImport.h"
#include "platform/ui/FileDialog.h"
#include "texts/InterfaceLanguage.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSpreadsheet = "\xEF\xBB\xBF" "Pagina;Engels;Nederlands\r\n"
                                "1;the dog;de hond\r\n"
                                "2;\"one; two\";twee\r\n";

// Written by another vocabulary trainer: three identifiers (one named only by its locale),
// nested lessons, entries without some translations, and elements this program does not know.
QByteArray trainerFile()
{
    return Program::readFile(QStringLiteral(WORDFOLIO_TEST_DATA_DIR "/animals.kvtml"));
}

int dictionaryWindowCount()
{
    return int(MainWindow()->mdiArea()->subWindowList().size());
}

// Chooses the file in Open's file dialog and opens it.
void openThroughTheMenu(const QString &path)
{
    FileDialog::queueFileName(path);
    Program::trigger(u"mnuOpenDictionary"_s);
}

QStringList headings(const QTableWidget *table)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out.append(table->horizontalHeaderItem(c)->text());
    return out;
}

QStringList row(const QTableWidget *table, int r)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out.append(table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

// Answers the import dialog once it shows: optionally changes the headings box, then OK or Esc.
void answerImportDialog(bool accept, std::optional<bool> headings = std::nullopt)
{
    Dialogs::whenModal([accept, headings](QWidget *widget) {
        auto *dialog = qobject_cast<frmImport *>(widget);
        QVERIFY(dialog);
        if (headings)
            dialog->headingsBox()->setChecked(*headings);
        if (accept)
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

} // namespace

class WordListFilesTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    // The dialog proposes headings and pages, previews the dictionary it will make, and follows
    // the user's choices.
    void importDialogPreview()
    {
        const ImportResult<DelimitedTable> table = readDelimited(kSpreadsheet, DelimitedKind::Csv);
        QVERIFY(table.ok());
        frmImport dialog(u"/somewhere/lijst.csv"_s, table.value);
        QVERIFY(dialog.headingsBox()->isChecked());
        QVERIFY(dialog.pagesBox()->isChecked() && dialog.pagesBox()->isEnabled());
        QCOMPARE(headings(dialog.preview()), QStringList({u"Page"_s, u"Engels"_s, u"Nederlands"_s}));
        QCOMPARE(dialog.preview()->rowCount(), 2);
        QCOMPARE(row(dialog.preview(), 1), QStringList({u"2"_s, u"one; two"_s, u"twee"_s}));
        QVERIFY(dialog.windowTitle().endsWith(u"lijst.csv"_s));

        // Without headings the heading row is an entry, so the first column holds a word and
        // cannot be the page column.
        dialog.headingsBox()->setChecked(false);
        QVERIFY(!dialog.pagesBox()->isEnabled() && !dialog.pagesBox()->isChecked());
        QCOMPARE(dialog.options().firstColumnPages, false);
        QCOMPARE(headings(dialog.preview()), QStringList({u"Language1"_s, u"Language2"_s, u"Language3"_s}));
        QCOMPARE(row(dialog.preview(), 0), QStringList({u"Pagina"_s, u"Engels"_s, u"Nederlands"_s}));

        dialog.headingsBox()->setChecked(true);
        QVERIFY(dialog.pagesBox()->isEnabled() && dialog.pagesBox()->isChecked()); // the choice is back
        dialog.pagesBox()->setChecked(false);
        QCOMPARE(headings(dialog.preview()), QStringList({u"Pagina"_s, u"Engels"_s, u"Nederlands"_s}));
        dialog.pagesBox()->setChecked(true);

        // Another separator reads the rows again, and the preview and the proposal follow.
        QComboBox *separator = dialog.separatorBox();
        QCOMPARE(separator->currentData().toChar(), QChar(u';'));
        QCOMPARE(separator->accessibleName(), u"Separator"_s);
        separator->setCurrentIndex(separator->findData(QChar(u',')));
        QCOMPARE(dialog.table().separator, QChar(u','));
        QCOMPARE(headings(dialog.preview()), QStringList({u"Pagina;Engels;Nederlands"_s, u"Language2"_s}));
        QCOMPARE(row(dialog.preview(), 1), QStringList({u"2;\"one; two\";twee"_s, QString()}));
        separator->setCurrentIndex(separator->findData(QChar(u';')));
        QCOMPARE(headings(dialog.preview()), QStringList({u"Page"_s, u"Engels"_s, u"Nederlands"_s}));

        setInterfaceLanguage(1);
        dialog.SetAPL();
        QVERIFY(dialog.windowTitle().startsWith(u"Woordenlijst importeren"_s));
        QCOMPARE(separator->itemText(1), u"Puntkomma"_s);
        QCOMPARE(separator->accessibleName(), u"Scheidingsteken"_s);
        QCOMPARE(dialog.headingsBox()->text(), u"&Eerste rij bevat de namen van de talen"_s);
        QCOMPARE(dialog.headingsBox()->accessibleName(), u"Eerste rij bevat de namen van de talen"_s);
        QVERIFY(!dialog.preview()->accessibleName().isEmpty());
    }

    // A trainer's KVTML file and a spreadsheet's CSV open through Open as new dictionaries:
    // captioned by the file name, changed, without a file, and saved as .vcb under the same name.
    void openAsNewDictionary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<QStringList>>("entries");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("KVTML") << u"Animals.kvtml"_s << trainerFile()
                               << QStringList{u"Page"_s, u"English"_s, u"Deutsch"_s, u"fr"_s}
                               << QList<QStringList>{{u"1"_s, u"dog"_s, u"Hund"_s, u"chien"_s},
                                                     {u"2"_s, u"cat"_s, u"Katze"_s, u""_s},
                                                     {u"3"_s, u""_s, u""_s, u"oiseau"_s}}
                               << QStringList{u"Not everything in this file fits in a dictionary:\nNot kept: 1 grade."_s};
        // A word is one line: breaks and tabs inside a cell become blanks.
        QTest::newRow("CSV") << u"lijst.CSV"_s << kSpreadsheet + "3;\"two\r\nlines\";\"a\tb\"\r\n"
                             << QStringList{u"Page"_s, u"Engels"_s, u"Nederlands"_s}
                             << QList<QStringList>{{u"1"_s, u"the dog"_s, u"de hond"_s},
                                                   {u"2"_s, u"one; two"_s, u"twee"_s},
                                                   {u"3"_s, u"two lines"_s, u"a b"_s}}
                             << QStringList{};
    }

    void openAsNewDictionary()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, headers);
        QFETCH(QList<QStringList>, entries);
        QFETCH(QStringList, messages);
        const QString path = Program::writeFile(name, bytes);
        Program::start();
        const bool delimited = !name.endsWith(u".kvtml"_s);
        if (delimited)
            answerImportDialog(true);
        openThroughTheMenu(path);
        QVERIFY(FileDialog::requests().last().filter.startsWith(u"Word lists (*.vcb *.kvtml *.csv *.txt *.tsv)"_s));

        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window);
        QCOMPARE(window->caption(), name);
        QCOMPARE(window->model()->headers(), headers);
        QCOMPARE(window->model()->entries(), entries);
        QVERIFY(window->isChanged());
        QVERIFY(Documents().slot(window->slot()).path.isEmpty());
        QCOMPARE(Dialogs::shownTexts(), messages);
        MessageBox::clearShown();

        // Another file opened in between changes nothing about the proposal below.
        openThroughTheMenu(Program::writeFile(u"elsewhere/other.vcb"_s, serializeVcb(u"x"_s, headers, entries)));
        QVERIFY(Program::activeDictionary() != window);
        MainWindow()->mdiArea()->setActiveSubWindow(window);
        QCOMPARE(Program::activeDictionary(), window);

        // A name of its own per case, as Save As asks before it replaces a file.
        const QString vcb = QFileInfo(path).absolutePath() + u"/saved %1.vcb"_s.arg(QString::fromLatin1(QTest::currentDataTag()));
        FileDialog::queueFileName(vcb);
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(FileDialog::requests().last().kind, FileDialog::Kind::Save);
        QCOMPARE(FileDialog::requests().last().initialPath,
                 QFileInfo(path).absolutePath() + u'/' + QFileInfo(name).completeBaseName() + u".vcb"_s);
        QCOMPARE(Program::readFile(path), bytes); // the word list itself is left alone
        const VcbReadResult saved = parseVcb(Program::readFile(vcb));
        QVERIFY(saved.ok());
        QCOMPARE(saved.entries, entries);
        QVERIFY(!window->isChanged());
    }

    // File > Export... writes the active dictionary in each format, and opening the export gives
    // back the same languages, pages and words, awkward cells included.
    void exportAndOpenAgain_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("KVTML") << u"kvtml"_s;
        QTest::newRow("CSV") << u"csv"_s;
        QTest::newRow("tab-separated") << u"txt"_s;
    }

    void exportAndOpenAgain()
    {
        QFETCH(QString, extension);
        const QStringList languages{u"English"_s, u"Nederlands"_s, u"Fran\u00E7ais"_s};
        const QList<QStringList> entries{{u"1"_s, u"say \"hi\""_s, u"zeg, \"hoi\""_s, u"\u00E7a; va"_s},
                                         {u"1"_s, u"  spaced  "_s, u""_s, u"<&>"_s},
                                         {u"12"_s, u"caf\u00E9"_s, u"\u20AC 5"_s, u"x"_s},
                                         {u""_s, u"no page"_s, u"geen pagina"_s, u"sans page"_s}};
        const QString source = Program::writeFile(
            u"words.vcb"_s, serializeVcb(u"teacher"_s, QStringList{u"Page"_s} + languages, entries));
        Program::start({source});
        frmDictionary *original = Program::activeDictionary();
        QVERIFY(original);
        QVERIFY(Program::action(u"mnuExportDictionary"_s)->isEnabled());

        const QString exported = QFileInfo(source).absolutePath() + u"/words."_s + extension;
        FileDialog::queueFileName(exported);
        Program::trigger(u"mnuExportDictionary"_s);
        QCOMPARE(FileDialog::requests().last().initialPath, QFileInfo(source).absolutePath() + u"/words.kvtml"_s);
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(QFile::exists(exported));

        if (extension != u"kvtml"_s)
            answerImportDialog(true);
        openThroughTheMenu(exported);
        frmDictionary *back = Program::activeDictionary();
        QVERIFY(back && back != original);
        QCOMPARE(back->model()->headers(), original->model()->headers());
        QCOMPARE(back->model()->entries(), original->model()->entries());
    }

    // A save that would turn characters into "?" asks first; No writes nothing, not even the
    // empty file Save As makes, and Yes saves with one question.
    void saveWarningThroughTheWindow()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->addEntry();
        window->model()->setCell(0, 1, u"\u0142\u00F3d\u017A"_s);
        const QString path = QDir(TestEnvironment::rootPath()).filePath(u"boat.vcb"_s);
        MessageBox::clearShown();

        MessageBox::queueAnswer(MessageBox::Answer::No);
        Program::trigger(u"mnuSaveDictionaryAs"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(FileDialog::requests().isEmpty());
        QVERIFY(!QFile::exists(path));

        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        FileDialog::queueFileName(path);
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(MessageBox::shown().size(), 2);
        const VcbReadResult saved = parseVcb(Program::readFile(path));
        QVERIFY(saved.ok());
        QCOMPARE(saved.entries.first().at(1), u"?\u00F3d?"_s);
    }

    void readingAsksTheDialogAndHonoursCancel()
    {
        const QString path = Program::writeFile(u"lijst.csv"_s, kSpreadsheet);
        answerImportDialog(true);
        const std::optional<ImportedDictionary> read = ReadWordListFile(path, nullptr);
        QVERIFY(read);
        QCOMPARE(read->languages, QStringList({u"Engels"_s, u"Nederlands"_s}));
        QCOMPARE(read->entries.size(), 2);
        QCOMPARE(read->entries.at(0), QStringList({u"1"_s, u"the dog"_s, u"de hond"_s}));

        answerImportDialog(false);
        QVERIFY(!ReadWordListFile(path, nullptr));
        QVERIFY(MessageBox::shown().isEmpty());

        // The separator chosen in the dialog is the one the words are read with.
        const QString commas = Program::writeFile(u"commas.csv"_s, "Page,English;Dutch\r\n1,dog;hond\r\n");
        Dialogs::whenModal([](QWidget *widget) {
            auto *dialog = qobject_cast<frmImport *>(widget);
            QVERIFY(dialog);
            QCOMPARE(dialog->separatorBox()->currentData().toChar(), QChar(u','));
            dialog->separatorBox()->setCurrentIndex(dialog->separatorBox()->findData(QChar(u';')));
            dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        const std::optional<ImportedDictionary> chosen = ReadWordListFile(commas, nullptr);
        QVERIFY(chosen);
        QCOMPARE(chosen->languages, QStringList({u"Page,English"_s, u"Dutch"_s}));
        QCOMPARE(chosen->entries, QList<QStringList>({{u""_s, u"1,dog"_s, u"hond"_s}}));
    }

    // A damaged file is named with its line or element, and nothing is returned.
    void damagedFilesAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("open quote") << u"broken.csv"_s << QByteArray("a,b\r\n\"c,d\r\n")
                                    << u"The file broken.csv is damaged at line 2: a cell that starts with a quote (\") is never closed."_s;
        QTest::newRow("empty text") << u"empty.txt"_s << QByteArray("\r\n")
                                    << u"The file empty.txt holds no words."_s;
        QTest::newRow("other XML") << u"page.kvtml"_s << QByteArray("<?xml version=\"1.0\"?>\n<html/>")
                                   << u"The file page.kvtml is not a KVTML file: it starts with the element <html> (line 2)."_s;
        QTest::newRow("cut off") << u"cut.kvtml"_s << QByteArray("<kvtml version=\"2.0\">\n<identifiers>\n")
                                 << u"The file cut.kvtml is damaged at line 3, column 1: "_s;
    }

    void damagedFilesAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = Program::writeFile(name, bytes);
        Program::start();
        const int windows = dictionaryWindowCount();
        MessageBox::clearShown();
        openThroughTheMenu(path);
        QCOMPARE(dictionaryWindowCount(), windows);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown().first().text.startsWith(message), qPrintable(MessageBox::shown().first().text));
        QCOMPARE(MessageBox::shown().first().title, u"Error"_s);
    }

    // A file larger than any dictionary can be is refused before it is read, and one that needs
    // more memory than there is ends in the unexpected-error message: either way the program
    // goes on, with the unsaved words of the dictionary already open.
    void largeFilesLeaveTheOpenDictionariesWhole()
    {
        Program::start();
        frmDictionary *open = Program::activeDictionary();
        open->addEntry();
        open->model()->setCell(0, 1, u"unsaved"_s);
        const int windows = dictionaryWindowCount();
        MessageBox::clearShown();

        // 200 MB without taking the disk space: the bound is checked before anything is read.
        QFile huge(TestEnvironment::rootPath() + u"/huge.csv"_s);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(200'000'000));
        huge.close();
        openThroughTheMenu(huge.fileName());
        QCOMPARE(Dialogs::shownTexts(),
                 QStringList{u"The file huge.csv is too large for a word list: it holds 200 MB, and a dictionary "
                             u"can take at most 127 MB."_s});
        QCOMPARE(dictionaryWindowCount(), windows);

        // 40 MB of words that read into four times as much, with room for less.
        QByteArray bytes;
        bytes.reserve(40'000'000);
        while (bytes.size() < 40'000'000)
            bytes += "1,woord,word\r\n";
        const QString hungry = Program::writeFile(u"hungry.csv"_s, bytes);
        bytes = QByteArray();
        MessageBox::clearShown();
        {
            const AddressSpaceLimit limit(64'000'000);
            if (!limit.isActive())
                QSKIP("the address space cannot be limited in this build");
            answerImportDialog(false); // should reading get as far as the dialog
            openThroughTheMenu(hungry);
        }
        Dialogs::cancelPending();
        QCOMPARE(Dialogs::shownTexts(), QStringList{u"Wordfolio detected an unexpected error"_s});
        QCOMPARE(MessageBox::shown().first().title, u"Error"_s);
        QCOMPARE(dictionaryWindowCount(), windows);
        QCOMPARE(Program::activeDictionary(), open);
        QCOMPARE(open->model()->cell(0, 1), u"unsaved"_s);
        QVERIFY(open->isChanged());
    }

    // Languages beyond ten, and in one line what a dictionary cannot hold, in the interface
    // language.
    void whatDoesNotFitIsToldOnce()
    {
        QByteArray identifiers;
        for (int i = 0; i < 12; ++i)
            identifiers += "<identifier id=\"" + QByteArray::number(i) + "\"><name>L</name></identifier>";
        const QByteArray entry = "<entry id=\"0\"><translation id=\"0\"><text>dog</text><comment>pet</comment>"
                                 "<image>dog.png</image></translation><translation id=\"1\"><text>hond</text>"
                                 "<comment>huisdier</comment><comment> </comment></translation></entry>";
        const QString path = Program::writeFile(
            u"wide.kvtml"_s, "<kvtml version=\"2.0\"><identifiers>" + identifiers + "</identifiers><entries>" + entry
                                 + "</entries></kvtml>");
        const std::optional<ImportedDictionary> read = ReadWordListFile(path, nullptr);
        QVERIFY(read);
        QCOMPARE(read->languages.size(), 10);
        QCOMPARE(Dialogs::shownTexts(),
                 QStringList{u"Not everything in this file fits in a dictionary:\n2 languages after the tenth were left "
                             u"out.\nNot kept: 2 comments, 1 picture."_s});

        MessageBox::clearShown();
        setInterfaceLanguage(1);
        QVERIFY(ReadWordListFile(path, nullptr));
        QCOMPARE(Dialogs::shownTexts(),
                 QStringList{u"Niet alles uit dit bestand past in een woordenlijst:\n2 talen na de tiende zijn "
                             u"weggelaten.\nNiet overgenomen: 2 opmerkingen, 1 afbeelding."_s});
    }

    // Export writes the kind the extension names, asks before replacing a file, and gives a name
    // without a known extension that of the file type chosen.
    void exportWritesAndAsksBeforeReplacing()
    {
        const QStringList headers{u"Page"_s, u"English"_s, u"Dutch"_s};
        const QList<QStringList> entries{{u"1"_s, u"dog"_s, u"hond"_s}};
        const QString csv = Program::writeFile(u"out/words.csv"_s, "old");

        FileDialog::queueFileName(csv);
        MessageBox::queueAnswer(MessageBox::Answer::No);
        ExportWordListFile(headers, entries, u"/x/words.vcb"_s, u"/x"_s, nullptr);
        QCOMPARE(Program::readFile(csv), QByteArray("old"));
        QCOMPARE(MessageBox::shown().last().text, u"The file words.csv already exists. Do you want to replace it?"_s);
        QCOMPARE(FileDialog::requests().last().initialPath, u"/x/words.kvtml"_s);

        FileDialog::queueFileName(csv);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        ExportWordListFile(headers, entries, u"/x/words.vcb"_s, u"/x"_s, nullptr);
        QCOMPARE(Program::readFile(csv), QByteArray("\xEF\xBB\xBFPage,English,Dutch\r\n1,dog,hond\r\n"));

        const QString bare = QFileInfo(csv).absolutePath() + u"/bare"_s;
        FileDialog::queueFileName(bare);
        ExportWordListFile(headers, entries, u"Dictionary1"_s, QString(), nullptr);
        const ImportResult<ImportedDictionary> back = parseKvtml(Program::readFile(bare + u".kvtml"_s));
        QVERIFY(back.ok());
        QCOMPARE(back.value.entries, entries);
        FileDialog::queueFileName(bare, 2); // the tab-separated file type
        ExportWordListFile(headers, entries, u"Dictionary1"_s, QString(), nullptr);
        QCOMPARE(Program::readFile(bare + u".txt"_s), QByteArray("Page\tEnglish\tDutch\r\n1\tdog\thond\r\n"));

        // Cancelling the file dialog writes nothing.
        MessageBox::clearShown();
        FileDialog::queueFileName(QString());
        ExportWordListFile(headers, entries, u"Dictionary1"_s, QString(), nullptr);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void exportFailureIsTold()
    {
        const QString path = TestEnvironment::rootPath() + u"/no such folder/words.txt"_s;
        FileDialog::queueFileName(path);
        ExportWordListFile({u"Page"_s, u"A"_s, u"B"_s}, {}, u"t"_s, QString(), nullptr);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.startsWith(u"The file words.txt could not be written: "_s));
        QVERIFY(!QFile::exists(path));
    }

    // Before a .vcb save turns characters into "?", the user is told which words and decides;
    // a save that passes through Save As asks only once.
    void charactersOutsideWindows1252AreAskedAbout()
    {
        DictionaryModel model;
        model.replaceAll(DictionaryModel::makeColumns(u"Page"_s, {u"Polski"_s, u"Nederlands"_s}),
                         {{u"1"_s, u"pies"_s, u"hond"_s}, {u"2"_s, u"łódź"_s, u"boot"_s}, {u"3"_s, u"żółw"_s, u"€"_s}});

        MessageBox::queueAnswer(MessageBox::Answer::No);
        QVERIFY(!ConfirmVcbCharacters(model, nullptr));
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown().first().text.contains(u"\n\nłódź\nżółw\n\n"_s));
        QCOMPARE(MessageBox::shown().first().buttons, MessageBox::Buttons::YesNo);

        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        {
            const VcbCharactersConsent consent = ConfirmVcbCharacters(model, nullptr);
            QVERIFY(consent);
            QVERIFY(ConfirmVcbCharacters(model, nullptr)); // no second question
            QCOMPARE(MessageBox::shown().size(), 2);
        }
        QVERIFY(!ConfirmVcbCharacters(model, nullptr)); // asked again, and No by default
        QCOMPARE(MessageBox::shown().size(), 3);

        MessageBox::clearShown();
        model.setCell(1, 1, u"lodz"_s);
        model.setCell(2, 1, u"zolw"_s);
        QVERIFY(ConfirmVcbCharacters(model, nullptr));
        QVERIFY(MessageBox::shown().isEmpty());
    }
};

WORDFOLIO_TEST(WordListFilesTests);

#include "WordListFilesTests.moc"
