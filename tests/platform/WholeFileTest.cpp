#include "FileSizeLimit.h"
#include "TestMain.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class WholeFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeStoppedShortNamesTheReasonAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("larger than the write buffer") << 200000;
        QTest::newRow("smaller than the write buffer") << 9000;
    }

    void writeStoppedShortNamesTheReasonAndKeepsTheOldFile()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"words.vcb"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old words");
        }

        WholeFileWrite written;
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.isActive());
            written = writeWholeFile(path, QByteArray(size, 'x'));
        }
        QVERIFY(!written.ok);
        QVERIFY2(!written.errorString.isEmpty() && written.errorString != u"Unknown error"_s,
                 qPrintable(written.errorString));

        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old words"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"words.vcb"_s});
    }
};

WORDFOLIO_TEST(WholeFileTest);
#include "WholeFileTest.moc"
