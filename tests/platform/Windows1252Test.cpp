// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/Windows1252.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// The code page against glibc's iconv, byte by byte (tests/data/platform/windows-1252.txt). The
// five bytes iconv calls undefined decode to the C1 control of the same value, as Windows reads
// them, and encode back to their byte.
class Windows1252Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyByteBothWaysAsIconvHasIt()
    {
        QFile file(QStringLiteral(WORDFOLIO_TEST_DATA_DIR "/platform/windows-1252.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int bytes = 0;
        int undefined = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> fields = line.split(' ');
            QCOMPARE(fields.size(), 2);
            bool ok = false;
            const int byte = fields[0].toInt(&ok, 16);
            QVERIFY(ok);
            QCOMPARE(byte, bytes);
            char16_t expected = char16_t(byte);
            if (fields[1] == "undefined") {
                ++undefined;
            } else {
                expected = char16_t(fields[1].toUInt(&ok, 16));
                QVERIFY(ok);
            }
            const QByteArray encoded(1, char(byte));
            const QString decoded = Windows1252::decode(encoded);
            QCOMPARE(decoded.size(), 1);
            QCOMPARE(decoded.at(0).unicode(), expected);
            QCOMPARE(Windows1252::decodeTable()[byte], expected);
            QCOMPARE(Windows1252::encode(decoded), encoded);
            QVERIFY(Windows1252::canEncode(decoded));
            ++bytes;
        }
        QCOMPARE(bytes, 256);
        QCOMPARE(undefined, 5);
    }

    void charactersOutsideTheCodePageBecomeAQuestionMark()
    {
        // U+0080 is a C1 control the code page has no byte for (0x80 is the euro sign); a
        // character outside the BMP is one "?" for its two UTF-16 units.
        for (const QString &text : {u"\u0080"_s, u"\u0142"_s, u"\u20AD"_s, u"\U0001F600"_s}) {
            QVERIFY2(!Windows1252::canEncode(text), qPrintable(text));
            QCOMPARE(Windows1252::encode(text), QByteArray("?"));
        }
    }
};

WORDFOLIO_TEST(Windows1252Test);

#include "Windows1252Test.moc"
