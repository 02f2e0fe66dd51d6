// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/VcbFormat.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kSep("<-WF->Next<-WF->");

// The lines before the data for the given column lines, with CR LF line ends.
QByteArray head(const QByteArrayList &columns, const QByteArray &version = " 2 ")
{
    QByteArray out = "[Wordfolio File]\r\n" + version + "\r\nteacher\r\n[Languages]\r\n";
    for (const QByteArray &column : columns)
        out += column + "\r\n";
    return out + "[Data]\r\n";
}

// A data line of pieces, each followed by the separator, then [EOF].
QByteArray dataLine(const QByteArrayList &pieces)
{
    QByteArray out;
    for (const QByteArray &piece : pieces)
        out += piece + kSep;
    return out + "[EOF]\r\n";
}

QByteArray entriesFile(int count)
{
    QByteArray out = head({"Page", "English", "Dutch"});
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        out += n + kSep + "en" + n + kSep + "nl" + n + kSep;
    }
    return out + "[EOF]\r\n";
}

const QByteArrayList kThree{"Page", "English", "Dutch"};

} // namespace

class VcbFormatTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exampleFileByteForByte()
    {
        const QByteArray expected = "[Wordfolio File]\r\n"
                                    " 2 \r\n"
                                    "teacher\r\n"
                                    "[Languages]\r\n"
                                    "Page\r\n"
                                    "English\r\n"
                                    "Dutch\r\n"
                                    "[Data]\r\n"
                                    "1<-WF->Next<-WF->dog<-WF->Next<-WF->hond<-WF->Next<-WF->"
                                    "2<-WF->Next<-WF->cat<-WF->Next<-WF->kat<-WF->Next<-WF->[EOF]\r\n";
        DictionaryModel model;
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("English"), QStringLiteral("Dutch")}),
                         {{QStringLiteral("1"), QStringLiteral("dog"), QStringLiteral("hond")},
                          {QStringLiteral("2"), QStringLiteral("cat"), QStringLiteral("kat")}});
        const QByteArray written = serializeVcb(QStringLiteral("teacher"), model);
        QCOMPARE(written.toHex(' '), expected.toHex(' '));

        const VcbReadResult read = parseVcb(expected);
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.version, 2.0);
        QVERIFY(!read.newerVersion);
        QCOMPARE(read.lastSavedBy, QStringLiteral("teacher"));
        QCOMPARE(read.headers, model.headers());
        QCOMPARE(read.entries, model.entries());
    }

    void awkwardTextRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes"); // as it must stand in the file
        QTest::addColumn<QString>("readBack");
        const auto row = [](const char *name, const QString &text, const QByteArray &bytes, const QString &back) {
            QTest::newRow(name) << text << bytes << back;
        };
        row("comma", QStringLiteral("dog, cat"), "dog, cat", QStringLiteral("dog, cat"));
        row("double quotes", QStringLiteral("say \"hi\""), "say \"hi\"", QStringLiteral("say \"hi\""));
        row("blanks around", QStringLiteral("  lead and trail  "), "  lead and trail  ", QStringLiteral("  lead and trail  "));
        row("tab", QStringLiteral("a\tb"), "a\tb", QStringLiteral("a\tb"));
        row("Windows-1252 letters", QStringLiteral("é ß €"), "\xE9 \xDF \x80", QStringLiteral("é ß €"));
        row("outside the code page", QStringLiteral("日本 x"), "?? x", QStringLiteral("?? x"));
        row("outside, surrogate pair", QStringLiteral("\U0001F600"), "?", QStringLiteral("?"));
        row("empty", QString(), "", QString());
    }

    void awkwardTextRoundTrips()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);

        // As a cell, a user name and a language name.
        const QStringList headers{QStringLiteral("Page"), text, QStringLiteral("Dutch")};
        const QList<QStringList> entries{{QStringLiteral("1"), text, QStringLiteral("after")}};
        const QByteArray file = serializeVcb(text, headers, entries);
        const QByteArray lines = "\r\n" + bytes + "\r\n[Languages]\r\nPage\r\n" + bytes + "\r\nDutch\r\n";
        const QByteArray data = "1" + kSep + bytes + kSep + "after" + kSep + "[EOF]\r\n";
        QVERIFY(file.contains(lines));
        QVERIFY(file.endsWith(data));

        const VcbReadResult read = parseVcb(file);
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.lastSavedBy, readBack);
        QCOMPARE(read.headers.at(1), readBack);
        QCOMPARE(read.entries.size(), 1);
        QCOMPARE(read.entries.at(0), QStringList({QStringLiteral("1"), readBack, QStringLiteral("after")}));
    }

    void lineBreaksInsideCellsStay()
    {
        const QStringList cell{QStringLiteral("1"), QStringLiteral("two\r\nlines"), QStringLiteral("\n")};
        const VcbReadResult read = parseVcb(serializeVcb(QString(), {QStringLiteral("Page"), QStringLiteral("A"), QStringLiteral("B")}, {cell, cell}));
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.entries, QList<QStringList>({cell, cell}));
    }

    // Text the layout cannot hold is mended so that everything after it still reads back.
    void unwritableTextIsMended_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("cellBack");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("languageBack");
        QTest::newRow("separator in a cell") << QStringLiteral("a<-WF->Next<-WF->b") << QStringLiteral("a<-WF>Next<-WF>b")
                                             << QStringLiteral("English") << QStringLiteral("English");
        QTest::newRow("cell ending in half a separator")
            << QStringLiteral("x<-WF->Next") << QStringLiteral("x<-WF>Next") << QStringLiteral("English") << QStringLiteral("English");
        QTest::newRow("harmless marker kept") << QStringLiteral("<-WF-> ok") << QStringLiteral("<-WF-> ok")
                                              << QStringLiteral("English") << QStringLiteral("English");
        QTest::newRow("line break in a language") << QStringLiteral("w") << QStringLiteral("w")
                                                  << QStringLiteral("Eng\r\nlish\r") << QStringLiteral("Eng  lish ");
        QTest::newRow("language named [Data]") << QStringLiteral("w") << QStringLiteral("w") << QStringLiteral("[Data]")
                                               << QStringLiteral("[Data] ");
    }

    void unwritableTextIsMended()
    {
        QFETCH(QString, cell);
        QFETCH(QString, cellBack);
        QFETCH(QString, language);
        QFETCH(QString, languageBack);
        const QStringList headers{QStringLiteral("Page"), language, QStringLiteral("Dutch")};
        const QList<QStringList> entries{{QStringLiteral("1"), cell, QStringLiteral("hond")},
                                         {QStringLiteral("2"), QStringLiteral("cat"), QStringLiteral("kat")}};
        const VcbReadResult read = parseVcb(serializeVcb(QStringLiteral("line\nbreak"), headers, entries));
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.lastSavedBy, QStringLiteral("line break"));
        QCOMPARE(read.headers, QStringList({QStringLiteral("Page"), languageBack, QStringLiteral("Dutch")}));
        QCOMPARE(read.entries.size(), 2);
        QCOMPARE(read.entries.at(0), QStringList({QStringLiteral("1"), cellBack, QStringLiteral("hond")}));
        QCOMPARE(read.entries.at(1), entries.at(1));
    }

    void emptyDictionary()
    {
        const QByteArray file = serializeVcb(QString(), {QStringLiteral("Pag."), QStringLiteral("Taal1"), QStringLiteral("Taal2")}, {});
        QVERIFY(file.endsWith("\r\n\r\n[Languages]\r\nPag.\r\nTaal1\r\nTaal2\r\n[Data]\r\n[EOF]\r\n"));
        const VcbReadResult read = parseVcb(file);
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.headers.size(), 3);
        QVERIFY(read.entries.isEmpty());
        QVERIFY(read.lastSavedBy.isEmpty());
    }

    void tenLanguagesFixture()
    {
        QFile fixture(TestEnvironment::dataFile(QStringLiteral("document/ten-languages.vcb")));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray bytes = fixture.readAll();
        const VcbReadResult read = parseVcb(bytes);
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.lastSavedBy, QStringLiteral("Jan de Vries"));
        QCOMPARE(read.headers.size(), 11);
        QCOMPARE(read.headers.at(0), QStringLiteral("Pag."));
        QCOMPARE(read.headers.at(10), QStringLiteral("Español"));
        QCOMPARE(read.entries.size(), 3);
        QCOMPARE(read.entries.at(0),
                 QStringList({QStringLiteral("1"), QStringLiteral("huis"), QStringLiteral("house"), QStringLiteral("maison"),
                              QStringLiteral("Haus"), QStringLiteral("casa"), QStringLiteral("hus"), QStringLiteral("dom"),
                              QStringLiteral("talo"), QStringLiteral("ház"), QStringLiteral("casa")}));
        QCOMPARE(read.entries.at(2).at(4), QStringLiteral("Straße"));
        // What it reads, it writes back unchanged.
        QCOMPARE(serializeVcb(read.lastSavedBy, read.headers, read.entries), bytes);
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<VcbStatus>("status");
        QTest::addColumn<int>("headers");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("newer");

        const QByteArray twoEntries = dataLine({"1", "dog", "hond", "2", "cat", "kat"});
        const int all = DictionaryModel::MaxEntryCount;
        QTest::newRow("truncated data: 2c + 1 separators")
            << head(kThree) + dataLine({"1", "a", "b", "2", "c", "d", "3"}) << all << VcbStatus::Ok << 3 << 2 << false;
        QTest::newRow("no [EOF]") << head(kThree) + "1" + kSep + "a" + kSep + "b" + kSep + "2" + kSep << all
                                  << VcbStatus::Ok << 3 << 1 << false;
        QTest::newRow("[Data] is the last line, no line end")
            << QByteArray("[Wordfolio File]\r\n 2 \r\nx\r\n[Languages]\r\nPage\r\nA\r\nB\r\n[Data]") << all << VcbStatus::Ok
            << 3 << 0 << false;
        QByteArray lfOnly = head(kThree) + twoEntries;
        lfOnly.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lfOnly << all << VcbStatus::Ok << 3 << 2 << false;

        QTest::newRow("version 3 is newer") << head(kThree, "3") + twoEntries << all << VcbStatus::Ok << 3 << 2 << true;
        QTest::newRow("version with blanks and tabs") << head(kThree, " \t3 ") + twoEntries << all << VcbStatus::Ok << 3 << 2 << true;
        QTest::newRow("version 2.5 is newer") << head(kThree, "2.5") + twoEntries << all << VcbStatus::Ok << 3 << 2 << true;
        QTest::newRow("version 1") << head(kThree, "1") + twoEntries << all << VcbStatus::Ok << 3 << 2 << false;
        QTest::newRow("version not a number") << head(kThree, "two") << all << VcbStatus::BadVersion << 0 << 0 << false;
        QTest::newRow("version with trailing text") << head(kThree, " 2 x") << all << VcbStatus::BadVersion << 0 << 0 << false;
        QTest::newRow("version empty") << head(kThree, "  ") << all << VcbStatus::BadVersion << 0 << 0 << false;
        QTest::newRow("version huge") << head(kThree, QByteArray(400, '9')) << all << VcbStatus::BadVersion << 0 << 0 << false;
        QTest::newRow("version line missing") << QByteArray("[Wordfolio File]\r\n") << all << VcbStatus::BadVersion << 0 << 0 << false;

        QTest::newRow("empty file") << QByteArray() << all << VcbStatus::NotValid << 0 << 0 << false;
        QTest::newRow("wrong first line") << QByteArray("[Wordfolio file]\r\n 2 \r\n") << all << VcbStatus::NotValid << 0 << 0 << false;
        QTest::newRow("first line with a blank") << QByteArray("[Wordfolio File] \r\n 2 \r\n") << all << VcbStatus::NotValid << 0 << 0 << false;
        QTest::newRow("another kind of file") << QByteArray("\x89PNG\r\n\x1a\n") << all << VcbStatus::NotValid << 0 << 0 << false;

        QTest::newRow("ends before [Data]") << QByteArray("[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\n")
                                            << all << VcbStatus::MissingData << 2 << 0 << false;
        QTest::newRow("ends after the saver") << QByteArray("[Wordfolio File]\r\n3\r\nteacher") << all << VcbStatus::MissingData
                                              << 0 << 0 << true;
        QByteArrayList twelve{"Page"};
        for (int i = 1; i <= 11; ++i)
            twelve.append("L" + QByteArray::number(i));
        QTest::newRow("twelve column lines") << head(twelve) + twoEntries << all << VcbStatus::BadColumnCount << 12 << 0 << false;
        QTest::newRow("eleven column lines") << head(twelve.mid(0, 11)) + dataLine(QByteArrayList(11, "w")) << all
                                             << VcbStatus::Ok << 11 << 1 << false;
        QTest::newRow("one language only") << head({"Page", "English"}) + dataLine({"1", "dog"}) << all
                                           << VcbStatus::BadColumnCount << 2 << 0 << false;
        QTest::newRow("no columns") << head({}) + dataLine({"1"}) << all << VcbStatus::BadColumnCount << 0 << 0 << false;

        QTest::newRow("10 001 entries") << entriesFile(10001) << all << VcbStatus::EntryLimit << 3 << 10000 << false;
        QTest::newRow("10 000 entries") << entriesFile(10000) << all << VcbStatus::Ok << 3 << 10000 << false;
        QTest::newRow("capacity above the limit") << entriesFile(10001) << 20000 << VcbStatus::EntryLimit << 3 << 10000 << false;
        QTest::newRow("import: capacity 2 of 3") << entriesFile(3) << 2 << VcbStatus::EntryLimit << 3 << 2 << false;
        QTest::newRow("import: capacity 3 of 3") << entriesFile(3) << 3 << VcbStatus::Ok << 3 << 3 << false;
        QTest::newRow("import: capacity 2, a third incomplete")
            << head(kThree) + dataLine({"1", "a", "b", "2", "c", "d", "3", "e"}) << 2 << VcbStatus::Ok << 3 << 2 << false;
        QTest::newRow("import: full dictionary") << entriesFile(1) << 0 << VcbStatus::EntryLimit << 3 << 0 << false;
        QTest::newRow("import: full, empty file") << entriesFile(0) << -5 << VcbStatus::Ok << 3 << 0 << false;
    }

    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, capacity);
        QFETCH(VcbStatus, status);
        QFETCH(int, headers);
        QFETCH(int, entries);
        QFETCH(bool, newer);
        const VcbReadResult read = parseVcb(file, capacity);
        QCOMPARE(read.status, status);
        QCOMPARE(read.headers.size(), headers);
        QCOMPARE(read.entries.size(), entries);
        QCOMPARE(read.newerVersion, newer);
        for (const QStringList &entry : read.entries)
            QCOMPARE(entry.size(), headers);
        if (status == VcbStatus::MissingData)
            QCOMPARE(read.lastSavedBy, QStringLiteral("teacher"));
    }

    // A file that ends before its data, completed to two languages, saves into a file Open takes.
    void truncatedFileCompletesToTwoLanguages_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("languages");

        const QByteArray start("[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\n");
        QTest::newRow("no column line") << start << QStringList{u"Language1"_s, u"Language2"_s};
        QTest::newRow("the page line only") << start + "Page\r\n" << QStringList{u"Language1"_s, u"Language2"_s};
        QTest::newRow("one language") << start + "Page\r\nFrench\r\n" << QStringList{u"French"_s, u"Language2"_s};
        QTest::newRow("two languages stay") << start + "Page\r\nFrench\r\nGerman" << QStringList{u"French"_s, u"German"_s};
    }

    void truncatedFileCompletesToTwoLanguages()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, languages);
        const VcbReadResult read = parseVcb(file);
        QCOMPARE(read.status, VcbStatus::MissingData);
        const QStringList completed = DictionaryModel::completedLanguages(read.headers.mid(1), u"Language"_s);
        QCOMPARE(completed, languages);

        DictionaryModel model;
        model.replaceAll(DictionaryModel::makeColumns(u"Page"_s, completed), {{u"1"_s, u"a"_s, u"b"_s}});
        const VcbReadResult again = parseVcb(serializeVcb(read.lastSavedBy, model));
        QCOMPARE(again.status, VcbStatus::Ok);
        QCOMPARE(again.headers.mid(1), languages);
        QCOMPARE(again.entries, model.entries());
    }

    void entriesReadInFileOrder()
    {
        const VcbReadResult read = parseVcb(entriesFile(10001));
        QCOMPARE(read.entries.constFirst(), QStringList({QStringLiteral("0"), QStringLiteral("en0"), QStringLiteral("nl0")}));
        QCOMPARE(read.entries.constLast().at(2), QStringLiteral("nl9999"));
    }
};

WORDFOLIO_TEST(VcbFormatTests);
#include "VcbFormatTests.moc"
