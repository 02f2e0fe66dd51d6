// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "texts/FilterTexts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class ToQtFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convert_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one pattern") << u"Wave bestanden (*.wav)|*.wav"_s << u"Wave bestanden (*.wav)"_s;
        // Qt splits the parenthesised list at blanks; "*.bmp," would never match a file.
        QTest::newRow("pattern list") << u"Picture files (*.bmp, *.jpg, *.gif)|*.bmp;*.jpg;*.gif"_s
                                      << u"Picture files (*.bmp *.jpg *.gif)"_s;
        QTest::newRow("patterns after the bar win") << u"Pictures (*.bmp)|*.png"_s << u"Pictures (*.png)"_s;
        QTest::newRow("description without patterns") << u"Dictionaries|*.vcb"_s << u"Dictionaries (*.vcb)"_s;
        QTest::newRow("blanks and empty patterns") << u" Texts (*.txt) | *.txt ; ;*.text;"_s
                                                   << u"Texts (*.txt *.text)"_s;
        QTest::newRow("several pairs") << u"A (*.a)|*.a|B (*.b)|*.b;*.bb"_s << u"A (*.a);;B (*.b *.bb)"_s;
        QTest::newRow("no description") << u"|*.a"_s << u"(*.a)"_s;
        QTest::newRow("no patterns") << u"All files|"_s << u"All files"_s;
        QTest::newRow("no bar") << u"Wordfolio files (*.vcb)"_s << u"Wordfolio files (*.vcb)"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void convert()
    {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(toQtFilter(filter), expected);
    }
};

WORDFOLIO_TEST(ToQtFilterTest);

#include "ToQtFilterTest.moc"
