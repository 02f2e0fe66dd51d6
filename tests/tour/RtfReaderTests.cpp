// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "tour/RtfReader.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using Tour::RtfReader;

namespace {

// One line per block; a fragment with formatting reads <flags>text</>, where flags are b, i, u,
// s (strike-out), the point size when it is not 12, and the colour, e.g. <b,18,#ff0000>Title</>.
QString describe(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        if (block.blockFormat().alignment() & Qt::AlignHCenter)
            line += QStringLiteral("[center]");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            QStringList flags;
            if (format.fontWeight() >= QFont::Bold)
                flags << QStringLiteral("b");
            if (format.fontItalic())
                flags << QStringLiteral("i");
            if (format.fontUnderline())
                flags << QStringLiteral("u");
            if (format.fontStrikeOut())
                flags << QStringLiteral("s");
            if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() != 12.0)
                flags << QString::number(format.fontPointSize());
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                flags << format.foreground().color().name();
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QStringLiteral("<br>"));
            text.replace(QLatin1Char('\t'), QStringLiteral("<tab>"));
            if (flags.isEmpty())
                line += text;
            else
                line += QLatin1Char('<') + flags.join(QLatin1Char(',')) + QLatin1Char('>') + text
                    + QStringLiteral("</>");
        }
        blocks << line;
    }
    // The empty block after a final \par says nothing.
    while (blocks.size() > 1 && blocks.last().isEmpty())
        blocks.removeLast();
    return blocks.join(QLatin1Char('\n'));
}

QString read(const QByteArray &rtf, bool *ok = nullptr)
{
    QTextDocument document;
    const bool result = RtfReader::read(rtf, &document);
    if (ok)
        *ok = result;
    return describe(document);
}

} // namespace

class RtfReaderTests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsSubset_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain text") << QByteArray("{\\rtf1 Hello world}") << QStringLiteral("Hello world");
        QTest::newRow("line ends in the source are not text")
            << QByteArray("{\\rtf1 Hel\r\nlo}") << QStringLiteral("Hello");
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1 one\\par two\\par}") << QStringLiteral("one\ntwo");
        QTest::newRow("backslash before line end is a paragraph")
            << QByteArray("{\\rtf1 one\\\ntwo}") << QStringLiteral("one\ntwo");
        QTest::newRow("bold on and off")
            << QByteArray("{\\rtf1 a \\b bold\\b0  c}") << QStringLiteral("a <b>bold</> c");
        QTest::newRow("italic and underline in a group end with it")
            << QByteArray("{\\rtf1 {\\i it}{\\ul un}x\\ul y\\ulnone z}")
            << QStringLiteral("<i>it</><u>un</>x<u>y</>z");
        QTest::newRow("ul0 switches underline off")
            << QByteArray("{\\rtf1 \\ul a\\ul0 b}") << QStringLiteral("<u>a</>b");
        QTest::newRow("font size in half points")
            << QByteArray("{\\rtf1 {\\fs40 big}\\fs24 normal}") << QStringLiteral("<20>big</>normal");
        QTest::newRow("plain resets character formatting")
            << QByteArray("{\\rtf1 \\b\\i\\fs30 x\\plain y}") << QStringLiteral("<b,i,15>x</>y");
        QTest::newRow("colour table and cf")
            << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                          "\\cf1 red\\cf2 navy\\cf0 auto}")
            << QStringLiteral("<#ff0000>red</><#000080>navy</>auto");
        QTest::newRow("colour index beyond the table is auto")
            << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf9 x\\cf-3 y}")
            << QStringLiteral("xy");
        QTest::newRow("hex escape in Windows-1252")
            << QByteArray("{\\rtf1 caf\\'e9 \\'80 \\'93q\\'94}")
            << QString::fromUtf8("café € “q”");
        QTest::newRow("raw bytes are Windows-1252 too")
            << QByteArray("{\\rtf1 caf\xe9}") << QString::fromUtf8("café");
        QTest::newRow("unicode with its fallback skipped")
            << QByteArray("{\\rtf1 \\u8364?5}") << QString::fromUtf8("€5");
        QTest::newRow("negative unicode and a two-character fallback")
            << QByteArray("{\\rtf1 \\uc2\\u-3913xyz}") << (QString(QChar(0xF0B7)) + QStringLiteral("z"));
        QTest::newRow("fallback given as a hex escape")
            << QByteArray("{\\rtf1 \\u233\\'e9!}") << QString::fromUtf8("é!");
        QTest::newRow("surrogate pair")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUtf8("😀");
        QTest::newRow("half a surrogate pair is replaced")
            << QByteArray("{\\rtf1 a\\u-10179?b}") << QString::fromUtf8("a\uFFFDb");
        QTest::newRow("line and tab")
            << QByteArray("{\\rtf1 a\\line b\\tab c}") << QStringLiteral("a<br>b<tab>c");
        QTest::newRow("escaped characters")
            << QByteArray("{\\rtf1 \\\\ \\{x\\}}") << QStringLiteral("\\ {x}");
        QTest::newRow("typographic words")
            << QByteArray("{\\rtf1 \\ldblquote a\\rdblquote  \\endash  \\bullet}")
            << QString::fromUtf8("“a” – •");
        QTest::newRow("known destinations are skipped")
            << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s0 Normal;}}"
                          "{\\info{\\title T}}text}")
            << QStringLiteral("text");
        QTest::newRow("unknown starred destination is skipped")
            << QByteArray("{\\rtf1 a{\\*\\generator Word {nested} x;}b}") << QStringLiteral("ab");
        QTest::newRow("picture data is skipped, even binary with braces")
            << QByteArray("{\\rtf1 a{\\pict\\bin4 }}{{b}c}") << QStringLiteral("ac");
        QTest::newRow("unknown control words are ignored")
            << QByteArray("{\\rtf1\\deff0\\viewkind4 x\\madeup12 y}") << QStringLiteral("xy");
        QTest::newRow("centred paragraph")
            << QByteArray("{\\rtf1 {\\qc T\\par}body}") << QStringLiteral("[center]T\nbody");
        QTest::newRow("missing closing braces")
            << QByteArray("{\\rtf1 {\\b a{\\i b") << QStringLiteral("<b>a</><b,i>b</>");
        QTest::newRow("text after the last closing brace is not read")
            << QByteArray("{\\rtf1 a}} b{c}") << QStringLiteral("a");
        QTest::newRow("backslash at the very end")
            << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
        QTest::newRow("hex escape cut short")
            << QByteArray("{\\rtf1 a\\'4") << QStringLiteral("a");
        QTest::newRow("controls and document markers are dropped")
            << QByteArray("{\\rtf1 a\\u0?\\u7?\\u65532?\\u-560?\\u-559?b}") << QStringLiteral("ab");
        QTest::newRow("huge parameters do not overflow")
            << QByteArray("{\\rtf1 \\fs99999999999999999999 a\\cf-99999999999999 b}")
            << QStringLiteral("<200>ab</>");
    }

    void readsSubset()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, expected);
        bool ok = false;
        QCOMPARE(read(rtf, &ok), expected);
        QVERIFY(ok);
    }

    void refusesWhatIsNotRtf_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Hello");
        QTest::newRow("other group") << QByteArray("{\\html x}");
        QTest::newRow("a lone brace") << QByteArray("{");
    }

    void refusesWhatIsNotRtf()
    {
        QFETCH(QByteArray, data);
        QTextDocument document;
        document.setPlainText(QStringLiteral("old page"));
        QVERIFY(!RtfReader::read(data, &document));
        QVERIFY(document.isEmpty());
    }

    void replacesEarlierContent()
    {
        QTextDocument document;
        QVERIFY(RtfReader::read("{\\rtf1 {\\b first}}", &document));
        QVERIFY(RtfReader::read("{\\rtf1 second}", &document));
        QCOMPARE(describe(document), QStringLiteral("second"));
    }

    void deepNestingIsSkippedNotRecursed()
    {
        // Far deeper than any page, and than a recursive reader's stack would take.
        const int depth = 200000;
        QByteArray rtf = "{\\rtf1 top";
        rtf += QByteArray(depth, '{') + "deep" + QByteArray(depth, '}');
        rtf += " after}";
        QCOMPARE(read(rtf), QStringLiteral("top after"));

        // Groups up to the limit are still read.
        const int inner = RtfReader::MaxDepth - 1;
        const QByteArray ok = "{\\rtf1 " + QByteArray(inner, '{') + "\\b in" + QByteArray(inner, '}') + "}";
        QCOMPARE(read(ok), QStringLiteral("<b>in</>"));
    }
};

WORDFOLIO_TEST(RtfReaderTests);

#include "RtfReaderTests.moc"
