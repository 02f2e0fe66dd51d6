// SPDX-License-Identifier: GPL-3.0-or-later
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

    // A cell wider than its field wraps onto further lines of its entry, at a blank where
    // there is one; no letter is lost.
    void printRows_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("lines");

        const QString word40 = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN"_s;
        const QString pad = QString(27, u' ');
        QTest::newRow("40-letter word goes on on a second line")
            << QStringList{u"1"_s, u"cat"_s, word40}
            << QStringList{u" 1     cat"_s + pad + u' ' + word40.left(30), QString(38, u' ') + word40.mid(30)};
        QTest::newRow("page 123456 keeps its last digit")
            << QStringList{u"123456"_s, u"a"_s, u"b"_s}
            << QStringList{u" 12345 a"_s + QString(30, u' ') + u'b', u" 6"_s};
        QTest::newRow("a sentence breaks at its blanks")
            << QStringList{u"2"_s, u"the quick brown fox jumps over the lazy dog"_s, u"x"_s}
            << QStringList{u" 2     the quick brown fox jumps over x"_s, u"       the lazy dog"_s};
        QTest::newRow("Dutch page heading in the page field")
            << QStringList{u"Pag."_s, u"Nederlands"_s, u"English"_s}
            << QStringList{u" Pag.  Nederlands"_s + QString(21, u' ') + u"English"_s};
        QTest::newRow("line break and tab in a word print as blanks")
            << QStringList{u"3"_s, u"der Hund,\r\ndie\tKatze"_s, u"x"_s}
            << QStringList{u" 3     der Hund, die Katze"_s + QString(12, u' ') + u'x'};
        QTest::newRow("empty cells leave their fields blank")
            << QStringList{u"12"_s, QString(), u"y"_s}
            << QStringList{u" 12"_s + QString(35, u' ') + u'y'};
    }

    void printRows()
    {
        QFETCH(QStringList, cells);
        QFETCH(QStringList, lines);
        QStringList printed;
        for (const PrintLayout::Line &line : PrintLayout::block(cells, 200))
            printed << line.text();
        QCOMPARE(printed, lines);
    }

    void printBlocksHoldHeadingAndChosenEntries()
    {
        const auto model = findFixture();
        const PrintLayout::Block heading = PrintLayout::heading(*model, 80);
        QCOMPARE(heading.size(), 1);
        QVERIFY(heading[0].bold);
        QCOMPARE(heading[0].text(), u" Page  Nederlands"_s + QString(21, u' ') + u"English"_s);

        const QList<PrintLayout::Block> all = PrintLayout::entryBlocks(*model, PrintLayout::allRows(*model), 80);
        QCOMPARE(all.size(), 5);
        QVERIFY(!all[0][0].bold);
        QVERIFY(all[4][0].text().endsWith(u"USA"_s));

        // A selection prints in the order handed in; invalid rows are skipped.
        const QList<PrintLayout::Block> chosen = PrintLayout::entryBlocks(*model, {1, 4, 7, -1}, 80);
        QCOMPARE(chosen.size(), 2);
        QVERIFY(chosen[0][0].text().contains(u"House"_s));
        QVERIFY(chosen[1][0].text().contains(u"USA"_s));

        // An empty dictionary prints one page with the heading.
        const auto empty = makeModel({u"A"_s, u"B"_s}, {});
        const QList<PrintLayout::Page> pages = PrintLayout::pages(
            PrintLayout::heading(*empty, 80), PrintLayout::entryBlocks(*empty, PrintLayout::allRows(*empty), 80), 60);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].size(), 1);
        QCOMPARE(PrintLayout::pageNumber(u"Pagina %1 van %2"_s, 3, 12), u"Pagina 3 van 12"_s);
    }

    // Ten languages (316 characters) on a 100-character line: three languages a band, every
    // word kept, further bands indented past the page field.
    void longRowsWrapAtFieldBoundaries()
    {
        QStringList cells{u"7"_s};
        for (int language = 1; language <= 10; ++language)
            cells << u"word%1"_s.arg(language);
        QCOMPARE(PrintLayout::lineLength(int(cells.size())), 316);

        const PrintLayout::Block block = PrintLayout::block(cells, 100);
        QCOMPARE(block.size(), 4);
        QString joined;
        for (const PrintLayout::Line &line : block) {
            QVERIFY(line.text().size() <= 100);
            joined += line.text().mid(6);
        }
        QVERIFY(block[0].text().startsWith(u" 7     word1 "_s));
        QVERIFY(block[1].text().startsWith(u"       word4 "_s));
        QCOMPARE(joined.simplified(), cells.mid(1).join(u' '));

        // Paper too narrow for even one language still gets one word per band.
        QCOMPARE(PrintLayout::block(cells, 10).size(), 10);
        // A long word wraps inside its band: the band takes as many lines as its longest cell.
        cells[2] = QString(45, u'x');
        const PrintLayout::Block wrapped = PrintLayout::block(cells, 100);
        QCOMPARE(wrapped.size(), 5);
        QCOMPARE(wrapped[1].text(), QString(38, u' ') + QString(15, u'x'));
        QVERIFY(wrapped[2].text().startsWith(u"       word4 "_s));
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

    // Every page starts with the heading; an entry's lines stay on one page unless the entry
    // alone is longer than a page.
    void pagesRepeatTheHeadingAndKeepAnEntryTogether()
    {
        const PrintLayout::Line line{{{1, u"x"_s}}, false};
        const PrintLayout::Block heading{PrintLayout::Line{{{1, u"Page"_s}}, true}};
        const auto block = [&line](int lines) { return PrintLayout::Block(lines, line); };
        const QList<PrintLayout::Page> pages = PrintLayout::pages(heading, {block(2), block(3), block(3), block(1)}, 6);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].size(), 1 + 2 + 3);
        QCOMPARE(pages[1].size(), 1 + 3 + 1);
        for (const PrintLayout::Page &page : pages)
            QCOMPARE(page.first(), heading.first());
        // A block longer than a page runs on over as many pages as it needs, each headed.
        const QList<PrintLayout::Page> longer = PrintLayout::pages(heading, {block(1), block(7)}, 3);
        QCOMPARE(longer.size(), 1 + 4);
        for (const PrintLayout::Page &page : longer) {
            QCOMPARE(page.first(), heading.first());
            QVERIFY(page.size() <= 3);
        }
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
            ReadDictionaryProperties(*model, path, u"Jan de Vries"_s, u"Not saved yet"_s, u"gone"_s);
        QCOMPARE(saved, (DictionaryProperties{u"Getallen.vcb"_s, path, u"5"_s, u"2"_s, u"Jan de Vries"_s}));

        const auto ten = makeModel(QStringList(10, u"L"_s), QList<QStringList>(10000, QStringList{u"1"_s}));
        const DictionaryProperties fresh = ReadDictionaryProperties(*ten, QString(), QString(), u"Nog niet opgeslagen"_s, u"gone"_s);
        QCOMPARE(fresh, (DictionaryProperties{u"Nog niet opgeslagen"_s, u"Nog niet opgeslagen"_s, u"10000"_s,
                                              u"10"_s, QString()}));

        QVERIFY(QFile::remove(path));
        QCOMPARE(ReadDictionaryProperties(*model, path, u"x"_s, u"new"_s, u"gone"_s).fileName, u"gone"_s);
        // A folder is not a dictionary file.
        QCOMPARE(ReadDictionaryProperties(*model, dir.path(), u"x"_s, u"new"_s, u"gone"_s).filePath, u"gone"_s);
    }
};

WORDFOLIO_TEST(FindPrintPropertiesTests);
#include "FindPrintPropertiesTests.moc"
