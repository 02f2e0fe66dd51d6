// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "tour/TourPages.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace Tour;

// The pages that ship with the program: every one of them must be there and read cleanly.
class TourPagesTests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesFollowLanguageAndPage()
    {
        QCOMPARE(TourPages::fileName(0, 0), QStringLiteral("Tour00.rtf"));
        QCOMPARE(TourPages::fileName(1, 9), QStringLiteral("Tour19.rtf"));
    }

    void pagesOfAnInstalledTourAreWithTheSharedData_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("pages");
        QTest::newRow("build folder") << "/home/anna/wordfolio/build/program/Tour" << "/home/anna/wordfolio/build/program/Tour";
        QTest::newRow("installed") << "/usr/lib/wordfolio/Tour" << "/usr/share/wordfolio/Tour";
        QTest::newRow("installed below a prefix with a blank") << "/opt/word folio/lib/wordfolio/Tour/"
                                                               << "/opt/word folio/share/wordfolio/Tour";
        QTest::newRow("a folder only named alike") << "/home/anna/lib/wordfolio-old/Tour" << "/home/anna/lib/wordfolio-old/Tour";
    }

    void pagesOfAnInstalledTourAreWithTheSharedData()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, pages);
        QCOMPARE(TourPages::folderFor(programFolder), pages);
    }

    void shippedPageReads_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("page");
        for (int language = 0; language < 2; ++language)
            for (int page = 0; page < TourPages::PageCount; ++page)
                QTest::addRow("%s", qPrintable(TourPages::fileName(language, page))) << language << page;
    }

    void shippedPageReads()
    {
        QFETCH(int, language);
        QFETCH(int, page);
        QTextDocument document;
        QVERIFY(TourPages::load(QStringLiteral(TOUR_PAGE_DIR), language, page, &document));

        // A heading first: bold and larger than the body.
        const QTextBlock heading = document.begin();
        QVERIFY(!heading.text().isEmpty());
        const QTextCharFormat format = heading.begin().fragment().charFormat();
        QCOMPARE(format.fontWeight(), int(QFont::Bold));
        QVERIFY(format.fontPointSize() > 12);

        // Everything the reader met was understood: no RTF leaks into the text, no lost characters.
        const QString text = document.toPlainText();
        QVERIFY(text.size() > 500);
        for (const QChar c : {QChar(u'\\'), QChar(u'{'), QChar(u'}'), QChar(QChar::ReplacementCharacter)})
            QVERIFY2(!text.contains(c), qPrintable(text));

        // The English and the Dutch page are different pages.
        QTextDocument other;
        QVERIFY(TourPages::load(QStringLiteral(TOUR_PAGE_DIR), 1 - language, page, &other));
        QVERIFY(other.begin().text() != heading.text());
    }
};

WORDFOLIO_TEST(TourPagesTests);

#include "TourPagesTests.moc"
