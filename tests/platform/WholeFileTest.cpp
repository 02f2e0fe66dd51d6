#include "TestMain.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// Caps the size of any file this process writes, as a full disk does: a write that reaches the cap
// is cut short, and the next one fails with an error of the system.
using namespace Qt::StringLiterals;

class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit m_old{};
};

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
            FileSizeCap cap(4096);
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
