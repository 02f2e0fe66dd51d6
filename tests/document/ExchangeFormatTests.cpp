// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/DelimitedFormat.h"
#include "document/KvtmlFormat.h"
#include "document/TextDecoding.h"
#include "document/VcbFormat.h"
#include "document/Windows1252Check.h"
#include "document/WordListFormats.h"
#include "document/XmlScanner.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rows = QList<QStringList>;

// A KVTML file of the shape other vocabulary trainers write: three identifiers, a nested lesson,
// an entry without its third translation, one in no lesson, a translation into a language no
// identifier declares, and what a dictionary cannot hold (among them a conjugation whose <text>
// must not be taken for the word).
const QByteArray kTrainerFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><generator>some trainer</generator><title>Animals</title></information>
  <identifiers>
    <identifier id="0"><name>English</name><locale>en</locale></identifier>
    <identifier id="1"><name>Deutsch</name><locale>de</locale><article/></identifier>
    <identifier id="2"><name></name><locale>fr</locale></identifier>
  </identifiers>
  <entries>
    <entry id="10">
      <translation id="0"><text>dog</text><comment>pet</comment></translation>
      <translation id="1"><text>Hund</text></translation>
      <translation id="2"><text>chien</text></translation>
    </entry>
    <entry id="11">
      <translation id="1"><conjugation><text>wrong</text></conjugation><text>Katze</text></translation>
      <translation id="0"><text>cat &amp; kitten</text></translation>
    </entry>
    <entry id="12">
      <translation id="0"><text>bird</text></translation>
      <translation id="7"><text>unknown language</text></translation>
    </entry>
    <entry id="13"><translation id="0"><text>fish</text></translation></entry>
  </entries>
  <lessons>
    <container>
      <name>Pets</name>
      <entry id="10"/>
      <container><name>Cats</name><entry id="11"/></container>
    </container>
    <container><name>Birds</name><entry id="12"/><entry id="10"/></container>
  </lessons>
  <wordtypes><container><name>Noun</name><entry id="13"/></container></wordtypes>
</kvtml>
)";

QByteArray kvtmlWith(const QByteArray &identifiers, const QByteArray &entries, const QByteArray &lessons = {})
{
    return "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<identifiers>" + identifiers + "</identifiers>\n<entries>"
        + entries + "</entries>\n<lessons>" + lessons + "</lessons>\n</kvtml>\n";
}

QByteArray identifiers(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "<identifier id=\"" + QByteArray::number(i) + "\"><name>L" + QByteArray::number(i) + "</name></identifier>";
    return out;
}

// Cells that every exchange format must carry unchanged; all of them fit in Windows-1252, so a
// .vcb file holds them too.
const QStringList kHeaders{u"Page"_s, u"English"_s, u"Nederlands; Vlaams"_s, u"Fran\u00E7ais"_s};
const Rows kAwkwardEntries{
    {u"1"_s, u"dog"_s, u"hond"_s, u"chien"_s},
    {u"12"_s, u"say \"hi\""_s, u"zeg, \"hoi\""_s, u"\"quoted\""_s},
    {u"3"_s, u"two\r\nlines"_s, u"a\nb"_s, u"tab\there"_s},
    {u""_s, u"  leading blanks"_s, u""_s, u"\u00E9t\u00E9 \u20AC"_s},
    {u"3"_s, u"a;b,c"_s, u"<b>&amp;</b>"_s, u""_s},
};

} // namespace

class ExchangeFormatTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << u"café"_s << TextEncoding::Utf8;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9") << u"café"_s << TextEncoding::Utf8WithBom;
        QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFE" "c\0\xE9\0", 6) << u"cé"_s << TextEncoding::Utf16;
        QTest::newRow("UTF-16 BE with mark") << QByteArray("\xFE\xFF\0c\0\xE9", 6) << u"cé"_s << TextEncoding::Utf16;
        QTest::newRow("UTF-16, unpaired surrogate") << QByteArray("\xFF\xFE" "a\0\x00\xD8" "b\0", 8) << u"a\uFFFDb"_s
                                                    << TextEncoding::Utf16;
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80 \x93x\x94") << u"café € “x”"_s << TextEncoding::Windows1252;
        QTest::newRow("UTF-8 cut short") << QByteArray("ab\xC3") << u"abÃ"_s << TextEncoding::Windows1252;
        // One stray byte garbles only itself.
        QTest::newRow("UTF-8 with a Windows-1252 byte") << QByteArray("caf\xC3\xA9 na\xEFve \xE2\x82\xAC\x80")
                                                         << u"café naïve €€"_s << TextEncoding::Utf8AndWindows1252;
        QTest::newRow("overlong and surrogate forms are no UTF-8") << QByteArray("\xC0\xAF\xED\xA0\x80\xC3\xA9")
                                                                   << u"À¯í\u00A0€é"_s << TextEncoding::Utf8AndWindows1252;
        QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Utf8;
    }

    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        const DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.encoding, encoding);
    }

    void delimitedRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("plain, CR LF") << u"a,b\r\nc,d\r\n"_s << Rows{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}};
        QTest::newRow("LF, CR, no final line end") << u"a,b\nc,d\re,f"_s
                                                   << Rows{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}, {u"e"_s, u"f"_s}};
        QTest::newRow("quotes, doubled quotes, separator inside")
            << u"\"a,b\",\"say \"\"hi\"\"\",\"\"\n"_s << Rows{{u"a,b"_s, u"say \"hi\""_s, u""_s}};
        QTest::newRow("line breaks inside quotes") << u"\"one\r\ntwo\",\"x\ny\"\r\nz,w"_s
                                                   << Rows{{u"one\r\ntwo"_s, u"x\ny"_s}, {u"z"_s, u"w"_s}};
        QTest::newRow("blank lines are no rows") << u"a,b\r\n\r\n\nc,d\n\n"_s << Rows{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}};
        QTest::newRow("empty cells, a separator at the end of one line") << u",a,\n,b\n"_s
                                                                          << Rows{{u""_s, u"a"_s, u""_s}, {u""_s, u"b"_s}};
        QTest::newRow("ragged rows") << u"a\nb,c,d\n"_s << Rows{{u"a"_s}, {u"b"_s, u"c"_s, u"d"_s}};
        QTest::newRow("text after the closing quote, quote inside a cell")
            << u"\"ab\"cd,e\"f\n"_s << Rows{{u"abcd"_s, u"e\"f"_s}};
    }

    void delimitedRows()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        const ImportResult<Rows> parsed = parseDelimitedText(text, u',');
        QVERIFY(parsed.ok());
        QCOMPARE(parsed.value, rows);
    }

    void separatorFromFirstRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << u"a,b,c\nx;y;z;w;v"_s << QChar(u',');
        QTest::newRow("semicolon") << u"Engels;Nederlands\nthe, a;de"_s << QChar(u';');
        QTest::newRow("commas inside quotes do not count") << u"\"a,b,c\";d\n"_s << QChar(u';');
        QTest::newRow("quoted line break stays in the first row") << u"\"a\nb;c;d\",e\n"_s << QChar(u',');
        QTest::newRow("tabs") << u"a\tb\tc,d\n"_s << QChar(u'\t');
        QTest::newRow("equal counts give a comma") << u"a;b,c\n"_s << QChar(u',');
        QTest::newRow("none") << u"word\n"_s << QChar(u',');
        QTest::newRow("the rows outvote the first") << u"dog, hound;hond\ncat;kat\n\nmouse;muis\n"_s << QChar(u';');
        QTest::newRow("the same count in every row") << u"a, b;c, d, e\nf;g, h\ni, j;k\n"_s << QChar(u';');
    }

    void separatorFromFirstRows()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QCOMPARE(detectSeparator(text), separator);
    }

    // Word lists as spreadsheets and other programs write them, and as Export writes them: what
    // opening each gives when the import dialog's proposal is taken.
    void delimitedFilesAsWritten_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<Rows>("entries");
        const QStringList headers{u"Page"_s, u"English"_s, u"Dutch"_s};
        const QStringList languages = headers.mid(1);

        const Rows noPages{{u""_s, u"dog"_s, u"hond"_s}, {u""_s, u"cat"_s, u"kat"_s}};
        const Rows pageTexts{{u"07"_s, u"dog"_s, u"hond"_s}, {u" 3"_s, u"cat"_s, u"kat"_s},
                             {u"A"_s, u"cow"_s, u"koe"_s}, {u"1234567890"_s, u"owl"_s, u"uil"_s}};
        const Rows formulas{{u"1"_s, u"=1+2"_s, u"@home"_s}, {u"-2"_s, u"-ing"_s, u"+31"_s},
                            {u"3"_s, u"'=x"_s, u"'quoted'"_s}};
        for (const auto &[extension, separator, encoding] :
             {std::tuple{u"csv"_s, u',', TextEncoding::Utf8WithBom}, {u"txt"_s, u'\t', TextEncoding::Utf8}}) {
            const bool csv = extension == u"csv";
            const QByteArray name = csv ? "CSV" : "tab-separated";
            QTest::addRow("%s: export of a dictionary without pages", name.constData())
                << extension << serializeDelimited(headers, noPages, separator, csv) << QChar(separator) << encoding
                << languages << noPages;
            QTest::addRow("%s: export of page texts", name.constData())
                << extension << serializeDelimited(headers, pageTexts, separator, csv) << QChar(separator) << encoding
                << languages << pageTexts;
            QTest::addRow("%s: export of cells a spreadsheet would run", name.constData())
                << extension << serializeDelimited(headers, formulas, separator, csv) << QChar(separator) << encoding
                << languages << formulas;
        }

        const auto utf8 = TextEncoding::Utf8;
        QTest::newRow("tab-separated: quotes inside a field are text")
            << u"txt"_s << QByteArray("English\tDutch\r\n\"Hi\" she said\t\"Hoi\" zei ze\r\n") << QChar(u'\t') << utf8
            << languages << Rows{{u""_s, u"\"Hi\" she said"_s, u"\"Hoi\" zei ze"_s}};
        QTest::newRow("tab-separated: a lone leading quote")
            << u"txt"_s << QByteArray("\"English\tDutch\r\ndog\thond\r\n\"cat\"s\tkat\r\n") << QChar(u'\t') << utf8
            << QStringList{u"\"English"_s, u"Dutch"_s}
            << Rows{{u""_s, u"dog"_s, u"hond"_s}, {u""_s, u"\"cat\"s"_s, u"kat"_s}};
        QTest::newRow("tab-separated: a quote never closed")
            << u"txt"_s << QByteArray("English\tDutch\r\n5\" disk\t\"diskette\r\nthe end\teinde\r\n") << QChar(u'\t')
            << utf8 << languages << Rows{{u""_s, u"5\" disk"_s, u"\"diskette"_s}, {u""_s, u"the end"_s, u"einde"_s}};
        QTest::newRow("tab-separated: quotes around a whole field")
            << u"txt"_s << QByteArray("English\tDutch\r\n\"two\r\nlines\"\t\"a \"\"b\"\"\"\r\n") << QChar(u'\t') << utf8
            << languages << Rows{{u""_s, u"two\r\nlines"_s, u"a \"b\""_s}};
        QTest::newRow("CSV: the separator of most rows")
            << u"csv"_s << QByteArray("dog, hound;hond\r\ncat;kat\r\nmouse;muis\r\n") << QChar(u';') << utf8
            << QStringList{u"dog, hound"_s, u"hond"_s} << Rows{{u""_s, u"cat"_s, u"kat"_s}, {u""_s, u"mouse"_s, u"muis"_s}};
        QTest::newRow("CSV: a sep= line") << u"csv"_s << QByteArray("sep=;\r\nEnglish;Dutch\r\nthe dog, a dog;de hond\r\n")
                                          << QChar(u';') << utf8 << languages
                                          << Rows{{u""_s, u"the dog, a dog"_s, u"de hond"_s}};
        QTest::newRow("CSV: a blank before an opening quote")
            << u"csv"_s << QByteArray("Page, English, Dutch\r\n1, \"dog, hound\" , \"hond\"\r\n") << QChar(u',') << utf8
            << languages << Rows{{u"1"_s, u"dog, hound"_s, u"hond"_s}};
        QTest::newRow("CSV: a separator at the end of every line")
            << u"csv"_s << QByteArray("English;Dutch;\r\ndog;hond;\r\ncat;;\r\n") << QChar(u';') << utf8 << languages
            << Rows{{u""_s, u"dog"_s, u"hond"_s}, {u""_s, u"cat"_s, u""_s}};
        QTest::newRow("CSV: a Windows-1252 byte in UTF-8")
            << u"csv"_s << QByteArray("English;Dutch\r\ncaf\xC3\xA9;koffie\r\nna\xEFve;na\xC3\xAF" "ef\r\n") << QChar(u';')
            << TextEncoding::Utf8AndWindows1252 << languages
            << Rows{{u""_s, u"café"_s, u"koffie"_s}, {u""_s, u"naïve"_s, u"naïef"_s}};
    }

    void delimitedFilesAsWritten()
    {
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        QFETCH(TextEncoding, encoding);
        QFETCH(QStringList, languages);
        QFETCH(Rows, entries);
        const WordListFormat *format = wordListFormatOf(u"list."_s + extension);
        QVERIFY(format && format->showsImportDialog);
        const ImportResult<DelimitedTable> table = format->readRows(bytes);
        QVERIFY(table.ok());
        QCOMPARE(table.value.separator, separator);
        QCOMPARE(table.value.encoding, encoding);
        ImportedDictionary dictionary = tableToDictionary(table.value, proposedOptions(table.value.rows));
        nameLanguages(dictionary, u"Language"_s);
        QCOMPARE(dictionary.languages, languages);
        QCOMPARE(dictionary.entries, entries);
    }

    // CSV keeps a spreadsheet from running a cell as a formula; tab-separated text is written as
    // it stands.
    void exportGuardsFormulas()
    {
        const QStringList headers{u"Page"_s, u"=A1"_s, u"B"_s};
        const Rows entries{{u"-3"_s, u"@SUM(A1)"_s, u"a=b"_s}};
        QCOMPARE(serializeDelimited(headers, entries, u',', false),
                 QByteArray("Page,\"'=A1\",B\r\n\"'-3\",\"'@SUM(A1)\",a=b\r\n"));
        QCOMPARE(serializeDelimited(headers, entries, u'\t', false), QByteArray("Page\t=A1\tB\r\n-3\t@SUM(A1)\ta=b\r\n"));
    }

    // The line named is the one where the quote opened, counted over earlier line breaks that
    // lie inside quoted cells.
    void unclosedQuoteNamesItsLine()
    {
        const ImportResult<Rows> parsed = parseDelimitedText(u"a,\"b\nc\"\nd,e\n\"f,g\nh\n"_s, u',');
        QVERIFY(!parsed.ok());
        QCOMPARE(parsed.error->reason, ImportError::Reason::UnclosedQuote);
        QCOMPARE(parsed.error->line, 4);
        QVERIFY(parsed.value.isEmpty());

        QCOMPARE(readDelimited("", DelimitedKind::Csv).error->reason, ImportError::Reason::Empty);
        QCOMPARE(readDelimited("\r\n\r\n", DelimitedKind::TabSeparated).error->reason, ImportError::Reason::Empty);
    }

    // A spreadsheet's CSV in a Dutch locale: byte-order mark, semicolons, headings and pages.
    void spreadsheetCsv()
    {
        const QByteArray bytes = "\xEF\xBB\xBF" "Pagina;Engels;Nederlands\r\n"
                                 "1;the dog;de hond\r\n"
                                 " 2 ;\"one; two\";\"\"\"een\"\"\"\r\n"
                                 ";caf\xC3\xA9;\r\n";
        const ImportResult<DelimitedTable> table = readDelimited(bytes, DelimitedKind::Csv);
        QVERIFY(table.ok());
        QCOMPARE(table.value.separator, QChar(u';'));
        QCOMPARE(table.value.encoding, TextEncoding::Utf8WithBom);

        const DelimitedOptions proposed = proposedOptions(table.value.rows);
        QVERIFY(proposed.firstRowHeadings);
        QVERIFY(proposed.firstColumnPages);
        const ImportedDictionary dictionary = tableToDictionary(table.value.rows, proposed);
        QCOMPARE(dictionary.languages, QStringList({u"Engels"_s, u"Nederlands"_s}));
        QCOMPARE(dictionary.entries, Rows({{u"1"_s, u"the dog"_s, u"de hond"_s},
                                           {u" 2 "_s, u"one; two"_s, u"\"een\""_s},
                                           {u""_s, u"café"_s, u""_s}}));
    }

    // An older program's tab-separated list: Windows-1252 bytes, no headings, no pages.
    void windows1252Text()
    {
        const QByteArray bytes = "caf\xE9\tkoffie\r\nna\xEFve\tna\xEF" "ef\r\n\x80uro\t\x93" "euro\x94\r\n";
        const ImportResult<DelimitedTable> table = readDelimited(bytes, DelimitedKind::TabSeparated);
        QVERIFY(table.ok());
        QCOMPARE(table.value.encoding, TextEncoding::Windows1252);
        const DelimitedOptions proposed = proposedOptions(table.value.rows);
        QVERIFY(!proposed.firstColumnPages);
        ImportedDictionary dictionary = tableToDictionary(table.value.rows, {false, false});
        nameLanguages(dictionary, u"Language"_s);
        QCOMPARE(dictionary.languages, QStringList({u"Language1"_s, u"Language2"_s}));
        QCOMPARE(dictionary.entries, Rows({{u""_s, u"café"_s, u"koffie"_s},
                                           {u""_s, u"naïve"_s, u"naïef"_s},
                                           {u""_s, u"€uro"_s, u"“euro”"_s}}));
    }

    void pageColumnNeedsWholeNumbers_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("headings");
        QTest::addColumn<bool>("pages");
        QTest::newRow("numbers and empty cells") << Rows{{u"3"_s, u"a"_s}, {u""_s, u"b"_s}} << false << true;
        QTest::newRow("a word among them") << Rows{{u"3"_s, u"a"_s}, {u"3b"_s, u"b"_s}} << false << false;
        QTest::newRow("heading row left out") << Rows{{u"Page"_s, u"a"_s}, {u"1"_s, u"b"_s}} << true << true;
        QTest::newRow("heading row counted") << Rows{{u"Page"_s, u"a"_s}, {u"1"_s, u"b"_s}} << false << false;
        QTest::newRow("only empty cells") << Rows{{u""_s, u"a"_s}} << false << false;
        QTest::newRow("one column") << Rows{{u"1"_s}, {u"2"_s}} << false << false;
        QTest::newRow("negative") << Rows{{u"-1"_s, u"a"_s}} << false << false;
        QTest::newRow("too long to be a page") << Rows{{u"12345678901"_s, u"a"_s}} << false << false;
    }

    void pageColumnNeedsWholeNumbers()
    {
        QFETCH(Rows, rows);
        QFETCH(bool, headings);
        QFETCH(bool, pages);
        QCOMPARE(canBePageColumn(rows, headings), pages);
    }

    // More than ten languages and more than the entry limit: the rest is dropped and counted.
    void delimitedLimits()
    {
        Rows rows;
        QStringList headings{u"Page"_s};
        for (int i = 1; i <= 12; ++i)
            headings.append(u"L%1"_s.arg(i));
        rows.append(headings);
        for (int i = 0; i < 10003; ++i)
            rows.append({QString::number(i % 7), u"w%1"_s.arg(i)});
        const ImportedDictionary dictionary = tableToDictionary(rows, {true, true});
        QCOMPARE(dictionary.languages.size(), 10);
        QCOMPARE(dictionary.languages.last(), u"L10"_s);
        QCOMPARE(dictionary.droppedLanguages, 2);
        QCOMPARE(dictionary.entries.size(), 10000);
        QCOMPARE(dictionary.droppedEntries, 3);
        QCOMPARE(dictionary.entries.last().size(), 11);
        QCOMPARE(dictionary.entries.last().at(1), u"w9999"_s);
    }

    void kvtmlOfAnotherTrainer()
    {
        ImportResult<ImportedDictionary> read = parseKvtml(kTrainerFile);
        QVERIFY(read.ok());
        ImportedDictionary &dictionary = read.value;
        // A nameless identifier is named by its locale; the undeclared id 7 is a language of
        // its own, named later as new languages are.
        QCOMPARE(dictionary.languages, QStringList({u"English"_s, u"Deutsch"_s, u"fr"_s, QString()}));
        // Lessons in the order they open: Pets 1, Cats 2 (nested), Birds 3. An entry keeps its
        // first lesson; word types are no lessons.
        QCOMPARE(dictionary.entries, Rows({{u"1"_s, u"dog"_s, u"Hund"_s, u"chien"_s, u""_s},
                                           {u"2"_s, u"cat & kitten"_s, u"Katze"_s, u""_s, u""_s},
                                           {u"3"_s, u"bird"_s, u""_s, u""_s, u"unknown language"_s},
                                           {u""_s, u"fish"_s, u""_s, u""_s, u""_s}}));
        QCOMPARE(dictionary.droppedLanguages, 0);
        QCOMPARE(dictionary.droppedEntries, 0);
        std::array<int, NotKeptKinds> notKept{};
        notKept[size_t(NotKept::Comments)] = 1;
        notKept[size_t(NotKept::Conjugations)] = 1;
        notKept[size_t(NotKept::WordTypes)] = 1;
        QCOMPARE(dictionary.notKept, notKept);
    }

    // The KVTML files other programs write besides the usual: the older KVTML 1, the lessons of
    // early KVTML 2 files, and other encodings than UTF-8.
    void kvtmlVariants_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<Rows>("entries");
        QTest::addColumn<int>("windowsBytes");
        QTest::newRow("KVTML 1") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n"
                                               "<kvtml encoding=\"UTF-8\">\n<lesson><desc no=\"1\">Animals</desc>"
                                               "<desc no=\"2\">Food</desc></lesson>\n"
                                               "<e m=\"2\"><o l=\"en\">bread</o><t l=\"nl\" r=\"a remark\">brood</t></e>\n"
                                               "<e m=\"1\"><o>dog</o><t>hond</t><t>chien</t></e>\n<e><o>x</o></e>\n</kvtml>\n")
                                 << QStringList{u"en"_s, u"nl"_s, QString()}
                                 << Rows{{u"2"_s, u"bread"_s, u"brood"_s, u""_s}, {u"1"_s, u"dog"_s, u"hond"_s, u"chien"_s},
                                         {u""_s, u"x"_s, u""_s, u""_s}}
                                 << 0;
        QTest::newRow("KVTML 2 lessons of <entryid>")
            << kvtmlWith(identifiers(2), "<entry id=\"0\"><translation id=\"1\"><text>a</text></translation></entry>"
                                         "<entry id=\"1\"/>",
                         "<lesson><name>Default Lesson</name><entryid>1</entryid></lesson>"
                         "<lesson><name>More</name><entryid> 0 </entryid></lesson>")
            << QStringList{u"L0"_s, u"L1"_s} << Rows{{u"2"_s, u""_s, u"a"_s}, {u"1"_s, u""_s, u""_s}} << 0;
        // A Latin-1 byte in a file that says it is UTF-8, as one of the files Debian ships holds.
        QTest::newRow("a Latin-1 byte in UTF-8")
            << kvtmlWith(identifiers(1), "<entry id=\"0\"><translation id=\"0\"><text>bj\xF6rn \xC3\xA4</text>"
                                         "</translation></entry>")
            << QStringList{u"L0"_s} << Rows{{u""_s, u"björn ä"_s}} << 1;
        QTest::newRow("declared Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><kvtml version=\"2.0\"><identifiers>"
                          "<identifier id=\"0\"><name>Fran\xE7" "ais</name></identifier></identifiers></kvtml>")
            << QStringList{u"Français"_s} << Rows{} << 0;
        QTest::newRow("declared ISO-8859-2")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><kvtml version=\"2.0\"><identifiers>"
                          "<identifier id=\"0\"><name>\xB3\xF3" "d\xBC</name></identifier></identifiers></kvtml>")
            << QStringList{u"łódź"_s} << Rows{} << 0;
        const QString utf16 = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><kvtml version=\"2.0\"><identifiers>"
                              u"<identifier id=\"0\"><name>日本語</name></identifier></identifiers></kvtml>"_s;
        QByteArray utf16Bytes("\xFF\xFE");
        utf16Bytes.append(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
        QTest::newRow("UTF-16") << utf16Bytes << QStringList{u"日本語"_s} << Rows{} << 0;
    }

    void kvtmlVariants()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, languages);
        QFETCH(Rows, entries);
        QFETCH(int, windowsBytes);
        const ImportResult<ImportedDictionary> read = parseKvtml(bytes);
        QVERIFY2(read.ok(), read.ok() ? "" : qPrintable(QString::number(int(read.error->reason))));
        QCOMPARE(read.value.languages, languages);
        QCOMPARE(read.value.entries, entries);
        QCOMPARE(read.value.windowsBytes, windowsBytes);
    }

    // Each language named in English, in Dutch or in itself carries its locale, so the KDE
    // trainers show its flag and keyboard.
    void kvtmlExportNamesLocales()
    {
        const QStringList headers{u"Page"_s, u"English"_s, u"Frans"_s, u" nederlands "_s, u"Deutsch"_s, u"Klingon"_s};
        const QString file = QString::fromUtf8(serializeKvtml(headers, {}, u"t"_s, u"Page"_s));
        QCOMPARE(file.count(u"<locale>"), 4);
        for (const QString &locale : {u"en"_s, u"fr"_s, u"nl"_s, u"de"_s})
            QVERIFY(file.contains(u"<locale>"_s + locale + u"</locale>"));
        const ImportResult<ImportedDictionary> read = parseKvtml(file.toUtf8());
        QVERIFY(read.ok());
        QCOMPARE(read.value.languages, (QStringList{u"English"_s, u"Frans"_s, u"nederlands"_s, u"Deutsch"_s, u"Klingon"_s}));
    }

    void kvtmlLessonNumbers_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("numbered names keep their numbers") << QStringList{u"Page 7"_s, u"Page 2"_s, u"Lesson  12"_s}
                                                           << QStringList{u"7"_s, u"2"_s, u"12"_s};
        // Lessons named as this program names pages give those pages as they stand.
        QTest::newRow("pages as written") << QStringList{u"Page 07"_s, u"Pagina  3"_s, u"page A"_s, u"Page 1234567890"_s}
                                          << QStringList{u"07"_s, u" 3"_s, u"A"_s, u"1234567890"_s};
        QTest::newRow("a repeated page is one page") << QStringList{u"Page 1"_s, u"Page 1"_s, u"Page 3"_s}
                                                     << QStringList{u"1"_s, u"1"_s, u"3"_s};
        QTest::newRow("a repeated number counts instead") << QStringList{u"Lesson 1"_s, u"Lesson 1"_s, u"Lesson 3"_s}
                                                          << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("one name without a number counts instead") << QStringList{u"Page 5"_s, u"Animals"_s, u"Page 9"_s}
                                                                  << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("leading zeros of another program") << QStringList{u"Les 007"_s, u"Les 0"_s, u"Les 10"_s}
                                                          << QStringList{u"7"_s, u"0"_s, u"10"_s};
        QTest::newRow("one name of another form numbers all") << QStringList{u"Page 7"_s, u"Default Lesson"_s}
                                                              << QStringList{u"1"_s, u"2"_s};
    }

    void kvtmlLessonNumbers()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, pages);
        QByteArray entries;
        QByteArray lessons;
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray id = QByteArray::number(i);
            entries += "<entry id=\"" + id + "\"><translation id=\"0\"><text>w" + id + "</text></translation></entry>";
            lessons += "<container><name>" + names.at(i).toUtf8() + "</name><entry id=\"" + id + "\"/></container>";
        }
        const ImportResult<ImportedDictionary> read = parseKvtml(kvtmlWith(identifiers(2), entries, lessons));
        QVERIFY(read.ok());
        QStringList got;
        for (const QStringList &entry : read.value.entries)
            got.append(entry.at(0));
        QCOMPARE(got, pages);
    }

    // Translations find their language by the identifier's id, whatever its form and wherever
    // the identifiers stand; the first translation into a language counts.
    void kvtmlIdentifierIds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray ids = "<identifier id=\"en\"><name>English</name></identifier>"
                               "<identifier id=\" 01 \"><name>Deutsch</name></identifier>";
        const QByteArray entries = "<entry id=\"0\"><translation id=\"01\"><text>Hund</text></translation>"
                                   "<translation id=\"en\"><text>dog</text></translation>"
                                   "<translation id=\"en\"><text>hound</text></translation></entry>";
        QTest::newRow("identifiers first") << kvtmlWith(ids, entries);
        QTest::newRow("identifiers after the entries")
            << QByteArray("<kvtml version=\"2.0\"><entries>" + entries + "</entries><identifiers>" + ids
                          + "</identifiers></kvtml>");
    }

    void kvtmlIdentifierIds()
    {
        QFETCH(QByteArray, bytes);
        const ImportResult<ImportedDictionary> read = parseKvtml(bytes);
        QVERIFY(read.ok());
        QCOMPARE(read.value.languages, QStringList({u"English"_s, u"Deutsch"_s}));
        QCOMPARE(read.value.entries, Rows({{u""_s, u"dog"_s, u"Hund"_s}}));
    }

    void kvtmlLimits()
    {
        QByteArray entries;
        for (int i = 0; i < 10004; ++i)
            entries += "<entry id=\"" + QByteArray::number(i) + "\"><translation id=\"11\"><text>x</text></translation>"
                       "<translation id=\"9\"><text>w" + QByteArray::number(i) + "</text></translation></entry>\n";
        const ImportResult<ImportedDictionary> read = parseKvtml(kvtmlWith(identifiers(12), entries));
        QVERIFY(read.ok());
        QCOMPARE(read.value.languages.size(), 10);
        QCOMPARE(read.value.droppedLanguages, 2);
        QCOMPARE(read.value.entries.size(), 10000);
        QCOMPARE(read.value.droppedEntries, 4);
        QCOMPARE(read.value.entries.last(), QStringList({u""_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"w9999"_s}));
    }

    void kvtmlErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ImportError::Reason>("reason");
        QTest::addColumn<XmlProblem>("problem");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        using R = ImportError::Reason;
        using P = XmlProblem;
        QTest::newRow("empty") << QByteArray() << R::Empty << P::None << 0 << 0;
        QTest::newRow("blank") << QByteArray(" \r\n\n") << R::Empty << P::None << 0 << 0;
        const QByteArray cut = kTrainerFile.left(kTrainerFile.indexOf("<entry id=\"12\">") + 10);
        QTest::newRow("cut off") << cut << R::NotWellFormed << P::EndsInside << int(cut.count('\n')) + 1 << 15;
        QTest::newRow("mismatched tag") << QByteArray("<kvtml version=\"2.0\">\n<identifiers>\n</entries>\n</kvtml>")
                                        << R::NotWellFormed << P::MismatchedTag << 3 << 1;
        QTest::newRow("garbage after the end") << kvtmlWith(identifiers(2), {}) + "<x>" << R::NotWellFormed
                                               << P::AfterRoot << 7 << 1;
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>") << R::NotKvtml
                                   << P::None << 2 << 1;
        QTest::newRow("KVTML 1 without words") << QByteArray("<kvtml><e m=\"1\">dog</e></kvtml>") << R::Empty << P::None
                                               << 0 << 0;
        QTest::newRow("version 3") << QByteArray("<kvtml version=\"3.0\"><e/></kvtml>") << R::UnsupportedVersion
                                   << P::None << 1 << 1;
        QTest::newRow("no identifiers") << kvtmlWith({}, "<entry id=\"0\"/>") << R::NoLanguages << P::None << 0 << 0;
        QTest::newRow("not XML at all") << QByteArray("Page;English\n1;dog\n") << R::NotWellFormed << P::NoElement << 1
                                        << 1;
        QTest::newRow("unquoted attribute") << QByteArray("<kvtml version=2.0></kvtml>") << R::NotWellFormed
                                            << P::BadAttribute << 1 << 8;
        QTest::newRow("unknown entity") << kvtmlWith(identifiers(1), "<entry id=\"0\">&nbsp;</entry>")
                                        << R::NotWellFormed << P::UnknownEntity << 4 << 24;
        QTest::newRow("lone ampersand") << kvtmlWith(identifiers(1), "<entry id=\"0\">cats & dogs</entry>")
                                        << R::NotWellFormed << P::BadReference << 4 << 29;
        QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"no-such-code\"?><kvtml/>")
                                          << R::NotWellFormed << P::Encoding << 1 << 1;
        const QByteArray root = "<kvtml version=\"2.0\">";
        QTest::newRow("nested too deep") << root + QByteArray("<a>").repeated(XmlScanner::MaxDepth) << R::NotWellFormed
                                         << P::TooDeep << 1 << int(root.size() + 3 * (XmlScanner::MaxDepth - 1)) + 1;
        // Three entities of ten times the one before: with more of them, a few hundred bytes
        // would expand to gigabytes.
        QTest::newRow("declared entities")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n"
                          "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>&c;&c;</name></identifier>"
                          "</identifiers></kvtml>")
            << R::DeclaredEntities << P::None << 2 << 18;
    }

    void kvtmlErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ImportError::Reason, reason);
        QFETCH(XmlProblem, problem);
        QFETCH(int, line);
        QFETCH(int, column);
        const ImportResult<ImportedDictionary> read = parseKvtml(bytes);
        QVERIFY(!read.ok());
        QCOMPARE(read.error->reason, reason);
        QCOMPARE(read.error->problem, problem);
        QCOMPARE(read.error->line, line);
        QCOMPARE(read.error->column, column);
    }

    // A dictionary saved as .vcb, read, exported in each word-list format and opened again as
    // the import dialog proposes: the same languages, words and pages. Characters outside
    // Windows-1252, which .vcb cannot promise, come back too.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<Rows>("entries");
        const Rows noPages{{u""_s, u"dog"_s, u"hond"_s, u"chien"_s}, {u""_s, u"12"_s, u"twaalf"_s, u""_s}};
        const Rows pageTexts{{u"07"_s, u"a"_s, u"b"_s, u"c"_s}, {u" 3"_s, u"d"_s, u"e"_s, u"f"_s},
                             {u"A"_s, u"g"_s, u""_s, u""_s}, {u"1234567890"_s, u"h"_s, u""_s, u""_s},
                             {u"7"_s, u"i"_s, u""_s, u""_s}, {u"  "_s, u"j"_s, u""_s, u""_s}};
        for (const WordListFormat &format : wordListFormats()) {
            const QString extension = format.extensions.constFirst();
            QTest::addRow("%s, awkward cells", qPrintable(extension)) << extension << kHeaders << kAwkwardEntries;
            QTest::addRow("%s, no pages", qPrintable(extension)) << extension << kHeaders << noPages;
            QTest::addRow("%s, page texts", qPrintable(extension)) << extension << kHeaders << pageTexts;
            QTest::addRow("%s, Dutch page heading", qPrintable(extension))
                << extension << QStringList{u"Pag."_s, u"Engels"_s, u"Frans"_s} << noPages.mid(0, 1);
            QTest::addRow("%s, no entries", qPrintable(extension)) << extension << kHeaders << Rows{};
        }
    }

    void roundTrips()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, headers);
        QFETCH(Rows, entries);
        const VcbReadResult vcb = parseVcb(serializeVcb(u"teacher"_s, headers, entries));
        QVERIFY(vcb.ok());
        const WordListFormat *format = wordListFormatOf(u"words."_s + extension);
        QVERIFY(format);
        const QByteArray file = format->write({vcb.headers, vcb.entries, u"title"_s, u"Pagina"_s});
        const ImportResult<ImportedDictionary> read = readWordList(*format, file);
        QVERIFY(read.ok());
        QCOMPARE(read.value.languages, vcb.headers.mid(1));
        QCOMPARE(read.value.entries, vcb.entries);
        QCOMPARE(read.value.droppedLanguages + read.value.droppedEntries, 0);

        const QStringList unicodeHeaders{u"Page"_s, u"日本語"_s, u"Polski"_s};
        // A byte-order mark is a character too, where a cell starts with it.
        const Rows unicode{{u"1"_s, u"犬 \U0001F415"_s, u"pies łaciaty"_s}, {u"\uFEFF"_s, u"\uFEFF\uFEFFmarks"_s, u""_s}};
        const ImportResult<ImportedDictionary> again =
            readWordList(*format, format->write({unicodeHeaders, unicode, u"t"_s, u"Page"_s}));
        QVERIFY(again.ok());
        QCOMPARE(again.value.languages, unicodeHeaders.mid(1));
        QCOMPARE(again.value.entries, unicode);
    }

    // XML cannot hold control characters other than tab and line breaks, nor an unpaired
    // surrogate: every word-list format leaves them out alike, in writing and in reading, so a
    // dictionary comes back the same from each.
    void controlCharactersLeftOutAlike()
    {
        const Rows entries{{u"1"_s, u"a\u0001b\u001Fc"_s, u"x"_s + QChar(0xD800) + u"y\uFFFF"_s}};
        const Rows kept{{u"1"_s, u"abc"_s, u"xy"_s}};
        for (const WordListFormat &format : wordListFormats()) {
            const QByteArray file = format.write({kHeaders.mid(0, 3), entries, u"\u0002"_s, u"Page"_s});
            const ImportResult<ImportedDictionary> read = readWordList(format, file);
            QVERIFY(read.ok());
            QCOMPARE(read.value.entries, kept);
        }
        // The readers leave them out of files that hold them, too.
        const ImportResult<ImportedDictionary> kvtml =
            parseKvtml(kvtmlWith(identifiers(2), "<entry id=\"0\"><translation id=\"0\"><text>a\x01" "b&#1;c</text>"
                                                 "</translation></entry>"));
        QVERIFY(kvtml.ok());
        QCOMPARE(kvtml.value.entries, Rows({{u""_s, u"abc"_s, u""_s}}));
        const ImportResult<DelimitedTable> csv = readDelimited("a\x01" "b;c\x1F" "d\r\n", DelimitedKind::Csv);
        QVERIFY(csv.ok());
        QCOMPARE(csv.value.rows, Rows({{u"ab"_s, u"cd"_s}}));
    }

    // One lesson per page text, whole numbers in number order first; "2" and "02" are two pages.
    void kvtmlExportGroupsPagesInOrder()
    {
        const Rows entries{{u"10"_s, u"a"_s, u""_s}, {u"2"_s, u"b"_s, u""_s}, {u"B"_s, u"c"_s, u""_s},
                           {u"02"_s, u"d"_s, u""_s}, {u""_s, u"e"_s, u""_s}, {u"2"_s, u"f"_s, u""_s}};
        const QString file = QString::fromUtf8(serializeKvtml(kHeaders.mid(0, 3), entries, u"t"_s, u"Pagina"_s));
        QStringList lessons;
        for (qsizetype at = file.indexOf(u"<name>Pagina "); at >= 0; at = file.indexOf(u"<name>Pagina ", at + 1))
            lessons.append(file.mid(at + 13, file.indexOf(u'<', at + 6) - at - 13));
        QCOMPARE(lessons, QStringList({u"2"_s, u"02"_s, u"10"_s, u"B"_s}));
        const ImportResult<ImportedDictionary> read = parseKvtml(file.toUtf8());
        QVERIFY(read.ok());
        QCOMPARE(read.value.entries, entries);
    }

    void textsOutsideWindows1252Found()
    {
        const QStringList headers{u"Page"_s, u"Polski"_s, u"Ελληνικά"_s};
        const Rows entries{{u"1"_s, u"café € “ß”"_s, u"x"_s}, {u"2"_s, u"łódź"_s, u"σκύλος"_s}, {u"3"_s, u"łódź"_s, u"\U0001F600"_s}};
        QCOMPARE(textsOutsideWindows1252(headers, entries, 10), QStringList({u"Ελληνικά"_s, u"łódź"_s, u"σκύλος"_s, u"\U0001F600"_s}));
        QCOMPARE(textsOutsideWindows1252(headers, entries, 2), QStringList({u"Ελληνικά"_s, u"łódź"_s}));
        QVERIFY(textsOutsideWindows1252(headers.mid(0, 2), entries.mid(0, 1), 10).isEmpty());
    }
};

WORDFOLIO_TEST(ExchangeFormatTests);

#include "ExchangeFormatTests.moc"
