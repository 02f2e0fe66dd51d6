#include "TestMain.h"

#include "document/DelimitedFormat.h"
#include "document/KvtmlFormat.h"
#include "document/TextDecoding.h"
#include "document/VcbFormat.h"
#include "document/Windows1252Check.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rows = QList<QStringList>;

// A KVTML file of the shape other vocabulary trainers write: three identifiers, a nested lesson,
// an entry without its third translation, one in no lesson, and elements this program ignores
// (among them a conjugation whose <text> must not be taken for the word).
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
        QTest::newRow("empty cells and a trailing separator") << u",a,\n,\n"_s
                                                               << Rows{{u""_s, u"a"_s, u""_s}, {u""_s, u""_s}};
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

    void separatorFromFirstRow_data()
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
    }

    void separatorFromFirstRow()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QCOMPARE(detectSeparator(text), separator);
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
                                           {u"2"_s, u"one; two"_s, u"\"een\""_s},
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
        QVERIFY2(read.ok(), qPrintable(read.error ? read.error->detail : QString()));
        ImportedDictionary &dictionary = read.value;
        // A nameless identifier is named by its locale.
        QCOMPARE(dictionary.languages, QStringList({u"English"_s, u"Deutsch"_s, u"fr"_s}));
        // Lessons in the order they open: Pets 1, Cats 2 (nested), Birds 3. An entry keeps its
        // first lesson; word types are no lessons.
        QCOMPARE(dictionary.entries, Rows({{u"1"_s, u"dog"_s, u"Hund"_s, u"chien"_s},
                                           {u"2"_s, u"cat & kitten"_s, u"Katze"_s, u""_s},
                                           {u"3"_s, u"bird"_s, u""_s, u""_s},
                                           {u""_s, u"fish"_s, u""_s, u""_s}}));
        QCOMPARE(dictionary.droppedLanguages, 0);
        QCOMPARE(dictionary.droppedEntries, 0);
    }

    void kvtmlLessonNumbers_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("numbered names keep their numbers") << QStringList{u"Page 7"_s, u"Page 2"_s, u"Lesson  12"_s}
                                                           << QStringList{u"7"_s, u"2"_s, u"12"_s};
        QTest::newRow("a repeated number counts instead") << QStringList{u"Page 1"_s, u"Page 1"_s, u"Page 3"_s}
                                                          << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("one name without a number counts instead") << QStringList{u"Page 5"_s, u"Animals"_s, u"Page 9"_s}
                                                                  << QStringList{u"1"_s, u"2"_s, u"3"_s};
        QTest::newRow("leading zeros") << QStringList{u"Page 007"_s, u"Page 0"_s, u"Page 10"_s}
                                       << QStringList{u"7"_s, u"0"_s, u"10"_s};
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
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("element");
        using R = ImportError::Reason;
        QTest::newRow("empty") << QByteArray() << R::Empty << 0 << QString();
        const QByteArray cut = kTrainerFile.left(kTrainerFile.indexOf("<entry id=\"12\">") + 10);
        QTest::newRow("cut off") << cut << R::NotWellFormed << int(cut.count('\n')) + 1 << QString();
        QTest::newRow("mismatched tag") << QByteArray("<kvtml version=\"2.0\">\n<identifiers>\n</entries>\n</kvtml>")
                                        << R::NotWellFormed << 3 << QString();
        QTest::newRow("garbage after the end") << kvtmlWith(identifiers(2), {}) + "<x>" << R::NotWellFormed << 7 << QString();
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>") << R::NotKvtml << 2
                                   << u"html"_s;
        QTest::newRow("version 1") << QByteArray("<kvtml version=\"1.0\"><e/></kvtml>") << R::UnsupportedVersion << 1
                                   << u"kvtml"_s;
        QTest::newRow("no identifiers") << kvtmlWith({}, "<entry id=\"0\"/>") << R::NoLanguages << 0 << u"identifiers"_s;
        // Three entities of ten times the one before: with more of them, a few hundred bytes
        // would expand to gigabytes.
        QTest::newRow("declared entities")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n"
                          "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>&c;&c;</name></identifier>"
                          "</identifiers></kvtml>")
            << R::DeclaredEntities << 2 << QString();
        QTest::newRow("not XML at all") << QByteArray("Page;English\n1;dog\n") << R::NotWellFormed << 1 << QString();
    }

    void kvtmlErrors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ImportError::Reason, reason);
        QFETCH(int, line);
        QFETCH(QString, element);
        const ImportResult<ImportedDictionary> read = parseKvtml(bytes);
        QVERIFY(!read.ok());
        QCOMPARE(read.error->reason, reason);
        QCOMPARE(read.error->line, line);
        QCOMPARE(read.error->element, element);
        if (reason == ImportError::Reason::NotWellFormed)
            QVERIFY(!read.error->detail.isEmpty());
    }

    // A dictionary saved as .vcb, read, exported and imported again: the same languages, words
    // and pages.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("KVTML") << u"kvtml"_s;
        QTest::newRow("CSV") << u"csv"_s;
        QTest::newRow("tab-separated") << u"tsv"_s;
    }

    void roundTrips()
    {
        QFETCH(QString, format);
        const VcbReadResult vcb = parseVcb(serializeVcb(u"teacher"_s, kHeaders, kAwkwardEntries));
        QVERIFY(vcb.ok());
        QCOMPARE(vcb.entries, kAwkwardEntries);

        ImportedDictionary imported;
        if (format == u"kvtml") {
            const QByteArray file = serializeKvtml(vcb.headers, vcb.entries, u"title"_s, u"Page"_s);
            ImportResult<ImportedDictionary> read = parseKvtml(file);
            QVERIFY(read.ok());
            imported = std::move(read.value);
        } else {
            const bool csv = format == u"csv";
            const QByteArray file = serializeDelimited(vcb.headers, vcb.entries, csv ? u',' : u'\t', csv);
            const ImportResult<DelimitedTable> table = readDelimited(file, csv ? DelimitedKind::Csv : DelimitedKind::TabSeparated);
            QVERIFY(table.ok());
            QCOMPARE(table.value.separator, csv ? QChar(u',') : QChar(u'\t'));
            const DelimitedOptions proposed = proposedOptions(table.value.rows);
            QVERIFY(proposed.firstRowHeadings);
            QVERIFY(proposed.firstColumnPages);
            imported = tableToDictionary(table.value.rows, proposed);
        }
        QCOMPARE(imported.languages, vcb.headers.mid(1));
        QCOMPARE(imported.entries, kAwkwardEntries);
    }

    // Characters outside Windows-1252 survive the exchange formats, which .vcb cannot promise.
    void unicodeSurvivesExport()
    {
        const QStringList headers{u"Page"_s, u"日本語"_s, u"Polski"_s};
        const Rows entries{{u"1"_s, u"犬 \U0001F415"_s, u"pies łaciaty"_s}};
        const ImportResult<ImportedDictionary> kvtml = parseKvtml(serializeKvtml(headers, entries, u"t"_s, u"Page"_s));
        QVERIFY(kvtml.ok());
        QCOMPARE(kvtml.value.entries, entries);
        QCOMPARE(kvtml.value.languages, headers.mid(1));
        const ImportResult<DelimitedTable> csv = readDelimited(serializeDelimited(headers, entries, u',', true), DelimitedKind::Csv);
        QVERIFY(csv.ok());
        QCOMPARE(tableToDictionary(csv.value.rows, {true, true}).entries, entries);
    }

    // XML cannot hold control characters: they are left out, and the file stays readable.
    void kvtmlLeavesOutWhatXmlCannotHold()
    {
        const Rows entries{{u"1"_s, u"a\u0001b\u001Fc"_s, u"x"_s + QChar(0xD800) + u"y"_s}};
        const ImportResult<ImportedDictionary> read = parseKvtml(serializeKvtml(kHeaders.mid(0, 3), entries, u"\u0002"_s, u"Page"_s));
        QVERIFY(read.ok());
        QCOMPARE(read.value.entries, Rows({{u"1"_s, u"abc"_s, u"xy"_s}}));
    }

    void kvtmlExportGroupsPagesInOrder()
    {
        const Rows entries{{u"10"_s, u"a"_s, u""_s}, {u"2"_s, u"b"_s, u""_s}, {u"02"_s, u"c"_s, u""_s}, {u""_s, u"d"_s, u""_s}};
        const QString file = QString::fromUtf8(serializeKvtml(kHeaders.mid(0, 3), entries, u"t"_s, u"Pagina"_s));
        const qsizetype two = file.indexOf(u"<name>Pagina 2</name>");
        const qsizetype ten = file.indexOf(u"<name>Pagina 10</name>");
        QVERIFY(two > 0 && ten > two);
        QCOMPARE(file.count(u"<container>"), 2);
        const ImportResult<ImportedDictionary> read = parseKvtml(file.toUtf8());
        QVERIFY(read.ok());
        QCOMPARE(read.value.entries.at(2).at(0), u"2"_s);
        QCOMPARE(read.value.entries.at(3).at(0), QString());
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
