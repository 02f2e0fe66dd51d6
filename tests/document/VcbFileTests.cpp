// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "TestMain.h"

#include "document/VcbFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QStringList kHeaders{QStringLiteral("Page"), QStringLiteral("English"), QStringLiteral("Dutch")};

QList<QStringList> manyEntries(int count)
{
    QList<QStringList> entries;
    for (int i = 0; i < count; ++i)
        entries.append({QString::number(i), QStringLiteral("word %1").arg(i), QStringLiteral("woord %1").arg(i)});
    return entries;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class VcbFileTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
    }

    void writeThenRead()
    {
        const QString path = m_dir().filePath(QStringLiteral("words.vcb"));
        DictionaryModel model;
        model.replaceAll(DictionaryModel::makeColumns(QStringLiteral("Page"), {QStringLiteral("English"), QStringLiteral("Français")}),
                         manyEntries(3));
        const VcbWriteResult written = writeVcbFile(path, QStringLiteral("Ann, B."), model);
        QVERIFY2(written.ok, qPrintable(written.errorString));
        QCOMPARE(contents(path), serializeVcb(QStringLiteral("Ann, B."), model));

        const VcbReadResult read = readVcbFile(path);
        QCOMPARE(read.status, VcbStatus::Ok);
        QCOMPARE(read.lastSavedBy, QStringLiteral("Ann, B."));
        QCOMPARE(read.headers, model.headers());
        QCOMPARE(read.entries, model.entries());

        // Saving again replaces the whole file, never leaving old bytes behind.
        QVERIFY(writeVcbFile(path, QString(), kHeaders, {}).ok);
        QCOMPARE(readVcbFile(path).entries.size(), 0);
    }

    // Sparse files: the size is there at once, without writing it.
    void hugeFilesAreRefusedWithoutReadingThem_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<VcbStatus>("status");

        const QByteArray valid = serializeVcb(QString(), kHeaders, {});
        QTest::newRow("not a dictionary, 30 GB") << QByteArray() << (qint64(30) << 30) << VcbStatus::NotValid;
        QTest::newRow("other text, 3 GB") << QByteArray("[Wordfolio Files]\r\n") << (qint64(3) << 30)
                                          << VcbStatus::NotValid;
        QTest::newRow("dictionary header, 3 GB") << valid << (qint64(3) << 30) << VcbStatus::CannotOpen;
        QTest::newRow("just above the bound") << valid << VcbMaxFileSize + 1 << VcbStatus::CannotOpen;
        // At the bound the file is read: zeros after the data are no separator, no entry.
        QTest::newRow("at the bound") << valid << VcbMaxFileSize << VcbStatus::Ok;
    }

    void hugeFilesAreRefusedWithoutReadingThem()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(VcbStatus, status);
        const QString path = m_dir().filePath(QStringLiteral("huge.vcb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        QVERIFY(file.resize(size));
        file.close();
        const VcbReadResult read = readVcbFile(path);
        QCOMPARE(read.status, status);
        QCOMPARE(read.entries.size(), 0);
    }

    void unreadableFiles()
    {
        const VcbReadResult missing = readVcbFile(m_dir().filePath(QStringLiteral("none.vcb")));
        QCOMPARE(missing.status, VcbStatus::CannotOpen);
        QVERIFY(!missing.errorString.isEmpty());
        QCOMPARE(readVcbFile(m_temp->path()).status, VcbStatus::CannotOpen);
    }

    void failedOpenReportsAndLeavesNothing()
    {
        // A folder in the path that is a regular file: no one, root included, can create there.
        const QString blocker = m_dir().filePath(QStringLiteral("plain-file"));
        QVERIFY(writeRaw(blocker, "x"));
        const VcbWriteResult result = writeVcbFile(blocker + QStringLiteral("/words.vcb"), QString(), kHeaders, {});
        QVERIFY(!result.ok);
        QVERIFY(!result.errorString.isEmpty());
        QCOMPARE(contents(blocker), QByteArray("x"));

        // The target is a folder.
        const QString folder = m_dir().filePath(QStringLiteral("folder.vcb"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!writeVcbFile(folder, QString(), kHeaders, {}).ok);
        QVERIFY(QFileInfo(folder).isDir());
    }

    void failedWriteLeavesOldFileByteForByte()
    {
        const QString path = m_dir().filePath(QStringLiteral("keep.vcb"));
        const QByteArray old = serializeVcb(QStringLiteral("teacher"), kHeaders, manyEntries(2));
        QVERIFY(writeRaw(path, old));

        {
            FileSizeLimit limit(4096);
            if (!limit.isActive())
                QSKIP("cannot lower the file size limit here");
            const VcbWriteResult result = writeVcbFile(path, QStringLiteral("teacher"), kHeaders, manyEntries(2000));
            QVERIFY(!result.ok);
            QVERIFY(!result.errorString.isEmpty());
        }
        QCOMPARE(contents(path), old);
        // No half-written temporary file is left beside it.
        QCOMPARE(m_dir().entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("keep.vcb")}));
    }

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_dir() const { return QDir(m_temp->path()); }
};

WORDFOLIO_TEST(VcbFileTests);
#include "VcbFileTests.moc"
