// The pure pieces behind find, print and the properties dialog, without windows.
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/DictionaryProperties.h"
#include "document/FindText.h"
#include "document/PrintLayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<DictionaryModel> makeModel(const QStringList &languages, const QList<QStringList> &entries,
                                           const QString &pageHeader = u"Page"_s)
{
    auto model = std::make_unique<DictionaryModel>();
    model->replaceAll(DictionaryModel::makeColumns(pageHeader, languages), entries);
    return model;
}

// Entry 2 holds House and entry 5 USA; 12 is only ever a page.
std::unique_ptr<DictionaryModel> findFixture()
{
    return makeModel({u"Nederlands"_s, u"English"_s},
                     {{u"1"_s, u"appel"_s, u"apple"_s},
                      {u"2"_s, u"huis"_s, u"House"_s},
                      {u"12"_s, u"Élan"_s, u"zeal"_s},
                      {u"3"_s, u"kaas"_s, u"cheese"_s},
                      {u"4"_s, u"VS"_s, u"USA"_s}});
}

} // namespace

class FindPrintPropertiesTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findNext_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");

        QTest::newRow("first entry from the top") << 0 << u"appel"_s << 1;
        QTest::newRow("last entry, last cell") << 0 << u"USA"_s << 5;
        QTest::newRow("only in a page: pages are not searched") << 0 << u"12"_s << 0;
        QTest::newRow("other case") << 0 << u"hOUSE"_s << 2;
        QTest::newRow("accented capital matches small") << 0 << u"élan"_s << 3;
        QTest::newRow("accent is not ignored") << 0 << u"elan"_s << 0;
        QTest::newRow("no match") << 0 << u"xyz"_s << 0;
        QTest::newRow("starts after the given entry") << 2 << u"us"_s << 5;
        QTest::newRow("position past the end") << 9 << u"appel"_s << 0;
        QTest::newRow("negative position is the top") << -3 << u"appel"_s << 1;
        QTest::newRow("blanks count") << 0 << u" appel"_s << 0;
        QTest::newRow("no pattern characters") << 0 << u"a*l"_s << 0;
        QTest::newRow("empty text finds nothing") << 0 << QString() << 0;
    }

    void findNext()
    {
        QFETCH(int, after);
        QFETCH(QString, text);
        QFETCH(int, found);
        QCOMPARE(FindText::nextMatch(*findFixture(), after, text), found);
    }

    // "us": House, then USA, then no more, then House again; a new text restarts at the top.
    void searchWrapsAfterTheLastMatch()
    {
        const auto model = findFixture();
        FindText::Search search;
        search.setText(u"us"_s);
        QCOMPARE(search.next(*model), 2);
        QCOMPARE(search.next(*model), 5);
        QCOMPARE(search.next(*model), 0);
        QCOMPARE(search.next(*model), 2);
        search.setText(u"a"_s);
        QCOMPARE(search.next(*model), 1);

        // Entries deleted under a kept position: no match first, then from the top.
        search.setText(u"VS"_s);
        QCOMPARE(search.next(*model), 5);
        const auto smaller = makeModel({u"A"_s, u"B"_s}, {{u"1"_s, u"VS"_s, u"x"_s}});
        QCOMPARE(search.next(*smaller), 0);
        QCOMPARE(search.next(*smaller), 1);
    }

    void printFields_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("line");

        const QString word40 = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN"_s;
        QTest::newRow("page 1, short word, long word cut to 30")
            << QStringList{u"1"_s, u"cat"_s, word40}
            << (u" 1    "_s + u" cat"_s + QString(27, u' ') + u' ' + word40.left(30));
        QTest::newRow("page 12") << QStringList{u"12"_s, QString(), QString()}
                                 << (u" 12   "_s + QString(62, u' '));
        QTest::newRow("Dutch page heading padded like a page")
            << QStringList{u"Pag."_s, u"Nederlands"_s, u"English"_s}
            << (u" Pag. "_s + u" Nederlands"_s + QString(20, u' ') + u" English"_s + QString(23, u' '));
        QTest::newRow("line break and tab in a word print as blanks")
            << QStringList{u"3"_s, u"der Hund,\r\ndie\tKatze"_s, u"x"_s}
            << (u" 3    "_s + u" der Hund, die Katze"_s + QString(11, u' ') + u" x"_s + QString(29, u' '));
    }

    void printFields()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, line);
        QCOMPARE(PrintLayout::line(cells), line);
        QCOMPARE(PrintLayout::line(cells).size(), PrintLayout::lineLength(int(cells.size())));
    }

    void printBlocksHoldHeadingAndChosenEntries()
    {
        const auto model = findFixture();
        // Everything fits on one line at 80 characters (68 per line).
        QList<PrintLayout::Block> all = PrintLayout::blocks(*model, PrintLayout::allRows(*model), 80);
        QCOMPARE(all.size(), 6);
        QCOMPARE(all[0].size(), 2);
        QCOMPARE(all[0][0], (PrintLayout::Line{QString(), false}));
        QCOMPARE(all[0][1], (PrintLayout::Line{PrintLayout::line(model->headers()), true}));
        for (int row = 0; row < 5; ++row)
            QCOMPARE(all[row + 1], (PrintLayout::Block{{PrintLayout::line(model->entry(row)), false}}));

        // A selection prints in the order handed in; invalid rows are skipped.
        const QList<PrintLayout::Block> chosen = PrintLayout::blocks(*model, {1, 4, 7, -1}, 80);
        QCOMPARE(chosen.size(), 3);
        QVERIFY(chosen[1][0].text.contains(u"House"_s));
        QVERIFY(chosen[2][0].text.contains(u"USA"_s));

        // An empty dictionary prints the empty line and the heading.
        const auto empty = makeModel({u"A"_s, u"B"_s}, {});
        const QList<PrintLayout::Page> pages =
            PrintLayout::pages(PrintLayout::blocks(*empty, PrintLayout::allRows(*empty), 80), 60);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].size(), 2);
    }

    // Ten languages (316 characters) on a 100-character line: three languages a line, every
    // word kept, continuation lines indented past the page field.
    void longLinesWrapAtFieldBoundaries()
    {
        QStringList cells{u"7"_s};
        for (int language = 1; language <= 10; ++language)
            cells << u"word%1"_s.arg(language);
        QCOMPARE(PrintLayout::line(cells).size(), 316);

        const PrintLayout::Block block = PrintLayout::wrap(cells, 100);
        QCOMPARE(block.size(), 4);
        QString joined;
        for (const PrintLayout::Line &line : block) {
            QVERIFY(line.text.size() <= 100);
            joined += line.text.mid(6);
        }
        QVERIFY(block[0].text.startsWith(u" 7     word1 "_s));
        QVERIFY(block[1].text.startsWith(u"       word4 "_s));
        QCOMPARE(joined.simplified(), cells.mid(1).join(u' '));

        // Paper too narrow for even one language still gets one word per line.
        QCOMPARE(PrintLayout::wrap(cells, 10).size(), 10);
    }

    void fontShrinksToEightPointsAtMost_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fitting"); // characters a line holds at 10 points
        QTest::addColumn<double>("size");
        QTest::newRow("fits") << 68 << 89 << 10.0;
        QTest::newRow("exactly") << 89 << 89 << 10.0;
        QTest::newRow("three languages on A4") << 99 << 89 << 8.5;
        QTest::newRow("ten languages: smallest, then wrapped") << 316 << 89 << 8.0;
    }

    void fontShrinksToEightPointsAtMost()
    {
        QFETCH(int, length);
        QFETCH(int, fitting);
        QFETCH(double, size);
        QCOMPARE(PrintLayout::fittingFontSize(length, fitting), size);
    }

    void pagesKeepAnEntryTogether()
    {
        const auto block = [](int lines) {
            return PrintLayout::Block(lines, PrintLayout::Line{u"x"_s, false});
        };
        const QList<PrintLayout::Page> pages = PrintLayout::pages({block(2), block(3), block(3), block(1)}, 6);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].size(), 5);
        QCOMPARE(pages[1].size(), 4);
        // A block longer than a page runs on over as many pages as it needs.
        QCOMPARE(PrintLayout::pages({block(1), block(7)}, 3).size(), 4);
    }

    void properties()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Getallen.vcb"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto model = findFixture();

        const DictionaryProperties saved =
            ReadDictionaryProperties(*model, path, u"Jan de Vries"_s, u"Not saved yet"_s);
        QCOMPARE(saved, (DictionaryProperties{u"Getallen.vcb"_s, path, u"5"_s, u"2"_s, u"Jan de Vries"_s}));

        const auto ten = makeModel(QStringList(10, u"L"_s), QList<QStringList>(10000, QStringList{u"1"_s}));
        const DictionaryProperties fresh = ReadDictionaryProperties(*ten, QString(), QString(), u"Nog niet opgeslagen"_s);
        QCOMPARE(fresh, (DictionaryProperties{u"Nog niet opgeslagen"_s, u"Nog niet opgeslagen"_s, u"10000"_s,
                                              u"10"_s, QString()}));

        QVERIFY(QFile::remove(path));
        QCOMPARE(ReadDictionaryProperties(*model, path, u"x"_s, u"gone"_s).fileName, u"gone"_s);
        // A folder is not a dictionary file.
        QCOMPARE(ReadDictionaryProperties(*model, dir.path(), u"x"_s, u"gone"_s).filePath, u"gone"_s);
    }
};

WORDFOLIO_TEST(FindPrintPropertiesTests);
#include "FindPrintPropertiesTests.moc"
