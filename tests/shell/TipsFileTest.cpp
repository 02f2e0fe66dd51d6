// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/RandomSource.h"
#include "shell/TipsFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TipsFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("tips");

        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n") << QStringList{u"one"_s, u"two"_s};
        QTest::newRow("last line without an end") << QByteArray("one\r\ntwo") << QStringList{u"one"_s, u"two"_s};
        QTest::newRow("empty third line")
            << QByteArray("one\r\ntwo\r\n\r\nfour\r\n") << QStringList{u"one"_s, u"two"_s, QString(), u"four"_s};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{QString()};
        QTest::newRow("LF and lone CR") << QByteArray("one\ntwo\rthree") << QStringList{u"one"_s, u"two"_s, u"three"_s};
        QTest::newRow("Windows-1252") << QByteArray("Caf\xe9 \x80 5\x85\r\n")
                                      << QStringList{QString::fromUtf8("Café € 5…")};
        QTest::newRow("NUL inside a line") << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromUtf8("a\0b", 3)};
    }

    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, tips);
        QCOMPARE(TipsFile::parse(bytes), tips);
    }

    void readsOnlyAFileThatIsThere()
    {
        const QString folder = TestEnvironment::programFolder();
        QCOMPARE(TipsFile::fileName(0), u"tips0.txt"_s);
        QCOMPARE(TipsFile::fileName(1), u"tips1.txt"_s);
        QVERIFY(!TipsFile::read(QString()));
        QVERIFY(!TipsFile::read(QDir(folder).filePath(u"tips0.txt"_s)));
        QVERIFY(!TipsFile::read(folder)); // a folder is not a tips file

        QFile empty(QDir(folder).filePath(u"tips1.txt"_s));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const auto tips = TipsFile::read(empty.fileName());
        QVERIFY(tips && tips->isEmpty()); // found, with no tips
    }

    // The files the program ships: read as the program reads them, every line a tip worth showing.
    void shippedTips()
    {
        for (int language : {0, 1}) {
            const QString path = TestEnvironment::programDataFolder() + u'/' + TipsFile::fileName(language);
            const auto tips = TipsFile::read(path);
            QVERIFY2(tips, qPrintable(path));
            QVERIFY(tips->size() >= 25);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(bytes.count("\r\n"), bytes.count('\n')); // CR LF line ends only
            for (const QString &tip : *tips) {
                QVERIFY(!tip.trimmed().isEmpty());
                QVERIFY2(tip.size() <= 170, qPrintable(tip)); // fits the tip box
                QVERIFY2(!tip.contains(QChar(0xC3)), qPrintable(tip)); // not UTF-8 read as Windows-1252
            }
        }
    }

    void randomChoice()
    {
        RandomSource &random = RandomSource::instance();
        random.seed(7);
        QCOMPARE(TipsFile::pick(0, random), -1);
        QCOMPARE(TipsFile::pickNext(0, -1, random), -1);
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(TipsFile::pick(1, random), 0);
            QCOMPARE(TipsFile::pickNext(1, 0, random), 0); // the only tip stays
        }

        for (int count : {2, 3, 25}) {
            QSet<int> seen;
            int current = TipsFile::pick(count, random);
            for (int i = 0; i < 400; ++i) {
                const int next = TipsFile::pickNext(count, current, random);
                QVERIFY2(next != current, qPrintable(u"tip %1 of %2 twice in a row"_s.arg(next).arg(count)));
                QVERIFY(next >= 0 && next < count);
                seen.insert(next);
                current = next;
            }
            QCOMPARE(int(seen.size()), count); // every tip comes up
        }

        // The same seed gives the same tips.
        random.seed(42);
        const int first = TipsFile::pick(25, random);
        random.seed(42);
        QCOMPARE(TipsFile::pick(25, random), first);
    }
};

WORDFOLIO_TEST(TipsFileTest);
#include "TipsFileTest.moc"
