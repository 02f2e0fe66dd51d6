// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/ProgramFolder.h"
#include "symbols/SymbolTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The file written when there is none: 41 lines, Windows-1252, CR LF.
const QByteArray kDefaultFile =
    "Wordfolio Symbol File\r\n 13 \r\n"
    "Algemeen\r\n\xe4\r\na\r\nAlgemeen\r\n\xeb\r\ne\r\nAlgemeen\r\n\xef\r\ni\r\nAlgemeen\r\n\xf6\r\no\r\n"
    "Duits\r\n\xdf\r\ns\r\nDuits\r\n\xe4\r\na\r\nDuits\r\n\xfc\r\nu\r\nDuits\r\n\xf6\r\no\r\n"
    "Frans\r\n\xe7\r\nc\r\nFrans\r\n\xe9\r\ne\r\nFrans\r\n\xe8\r\nr\r\nFrans\r\n\xe1\r\na\r\nFrans\r\n\xe0\r\ns\r\n";

} // namespace

class SymbolFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void firstRunWritesTheDefaultFile()
    {
        LoadSymbols();
        const QByteArray bytes = readAll(SymbolFilePath());
        QCOMPARE(bytes, kDefaultFile);
        QCOMPARE(bytes.count("\r\n"), 41);
        QCOMPARE(Symbols().count, qint16(13));
        QCOMPARE(Symbols().rows[0].language, QStringLiteral("Algemeen"));
        QCOMPARE(Symbols().rows[10].text, QStringLiteral("è"));
        QCOMPARE(Symbols().rows[10].key, QStringLiteral("r"));
        QVERIFY(Symbols().rows[13].language.isEmpty());
    }

    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("count");     // rows in the table after loading
        QTest::addColumn<bool>("defaulted"); // the file was replaced by the defaults

        QTest::newRow("count zero") << QByteArray("x\r\n 0 \r\n") << 0 << false;
        QTest::newRow("count without blanks") << QByteArray("x\r\n1\r\nFrans\r\n\xe9\r\ne\r\n") << 1 << false;
        QTest::newRow("any header text") << QByteArray("hello\r\n 1 \r\nA\r\nb\r\nc\r\n") << 1 << false;
        QTest::newRow("extra rows ignored")
            << QByteArray("x\r\n 1 \r\nA\r\nb\r\nc\r\nB\r\nd\r\ne\r\n") << 1 << false;
        QTest::newRow("no line end at the end") << QByteArray("x\r\n 1 \r\nA\r\nb\r\nc") << 1 << false;
        QTest::newRow("bare line feeds") << QByteArray("x\n 1 \nA\nb\nc\n") << 1 << false;
        QTest::newRow("count 101") << QByteArray("x\r\n 101 \r\n") << 13 << true;
        QTest::newRow("count not a number") << QByteArray("x\r\n many \r\n") << 13 << true;
        QTest::newRow("negative count") << QByteArray("x\r\n -1 \r\n") << 13 << true;
        QTest::newRow("file ends early") << QByteArray("x\r\n 2 \r\nA\r\nb\r\nc\r\nB\r\n") << 13 << true;
        QTest::newRow("empty file") << QByteArray() << 13 << true;
    }

    void readingRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        QFETCH(bool, defaulted);
        writeAll(SymbolFilePath(), file);
        const SymbolLoad load = LoadSymbols();
        QCOMPARE(int(Symbols().count), count);
        QCOMPARE(readAll(SymbolFilePath()) == kDefaultFile, defaulted);
        // A damaged file is kept, byte for byte, before the standard set replaces it.
        const QString kept = SymbolFilePath() + QStringLiteral(".damaged");
        QCOMPARE(load.outcome, defaulted ? SymbolLoad::Outcome::DamagedKept : SymbolLoad::Outcome::Read);
        QCOMPARE(load.keptAs, defaulted ? kept : QString());
        QCOMPARE(QFile::exists(kept), defaulted);
        if (defaulted)
            QCOMPARE(readAll(kept), file);
    }

    // Every damaged file keeps a copy of its own; the next start reads the standard set without
    // a word.
    void damagedFilesAreKeptEachUnderItsOwnName()
    {
        const QString path = SymbolFilePath();
        writeAll(path, "first\r\n many \r\n");
        QCOMPARE(LoadSymbols().keptAs, path + QStringLiteral(".damaged"));
        QCOMPARE(LoadSymbols().outcome, SymbolLoad::Outcome::Read);
        writeAll(path, "second\r\n 5 \r\n");
        QCOMPARE(LoadSymbols().keptAs, path + QStringLiteral(".damaged.2"));
        QCOMPARE(readAll(path + QStringLiteral(".damaged")), QByteArray("first\r\n many \r\n"));
        QCOMPARE(readAll(path + QStringLiteral(".damaged.2")), QByteArray("second\r\n 5 \r\n"));
        QCOMPARE(readAll(path), kDefaultFile);
    }

    // A file that cannot be read is never written over in the same run, whatever the table
    // holds by then.
    void aFileThatCannotBeReadIsLeftAlone()
    {
        const QString path = SymbolFilePath();
        QVERIFY(QDir().mkpath(path));
        const SymbolLoad load = LoadSymbols();
        QCOMPARE(load.outcome, SymbolLoad::Outcome::NotReadable);
        QVERIFY(!load.errorString.isEmpty());
        QCOMPARE(Symbols().count, qint16(13));
        QVERIFY(!SaveSymbols().ok);
        QVERIFY(QFileInfo(path).isDir());
    }

    // No file and a disk that takes nothing more: the standard symbols in memory, and the reason.
    void aFileThatCannotBeWrittenGivesTheReason()
    {
        SymbolLoad load;
        {
            const FileSizeLimit full(16);
            QVERIFY(full.isActive());
            load = LoadSymbols();
        }
        QCOMPARE(load.outcome, SymbolLoad::Outcome::NotWritten);
        QCOMPARE(load.errorString, QStringLiteral("File too large"));
        QCOMPARE(Symbols().count, qint16(13));
        QVERIFY(!QFile::exists(SymbolFilePath()));
        QVERIFY(SaveSymbols().ok);
        QCOMPARE(readAll(SymbolFilePath()), kDefaultFile);
    }

    void awkwardSymbolsSurviveSaveAndReload()
    {
        LoadSymbols();
        Symbols().clear();
        const Symbol rows[] = {
            {QStringLiteral("Leestekens"), QStringLiteral(","), QStringLiteral("k")},
            {QStringLiteral("Leestekens"), QStringLiteral("\""), QStringLiteral("q")},
            {QStringLiteral(" spatie, \"x\""), QStringLiteral(" "), QStringLiteral(",")},
            {QStringLiteral("Euro"), QStringLiteral("€"), QStringLiteral("e")},
        };
        for (int i = 0; i < 4; ++i)
            Symbols().rows[size_t(i)] = rows[i];
        Symbols().count = 4;
        QVERIFY(SaveSymbols().ok);

        Symbols().clear();
        LoadSymbols();
        QCOMPARE(Symbols().count, qint16(4));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Symbols().rows[size_t(i)], rows[i]);
    }

    // A line break inside a value is written as "?", so the rows after it stay where they were.
    void lineBreaksKeepTheRowsAligned()
    {
        LoadSymbols();
        Symbols().clear();
        Symbols().rows[0] = {QStringLiteral("Regels"), QStringLiteral("\n"), QStringLiteral("k")};
        Symbols().rows[1] = {QStringLiteral("Fr\r\nans"), QStringLiteral("\r"), QStringLiteral("e")};
        Symbols().rows[2] = {QStringLiteral("Frans"), QStringLiteral("é"), QStringLiteral("e")};
        Symbols().count = 3;
        QVERIFY(SaveSymbols().ok);
        QCOMPARE(readAll(SymbolFilePath()).count("\r\n"), 2 + 3 * 3);

        Symbols().clear();
        LoadSymbols();
        QCOMPARE(Symbols().count, qint16(3));
        QCOMPARE(Symbols().rows[0], (Symbol{QStringLiteral("Regels"), QStringLiteral("?"), QStringLiteral("k")}));
        QCOMPARE(Symbols().rows[1], (Symbol{QStringLiteral("Fr??ans"), QStringLiteral("?"), QStringLiteral("e")}));
        QCOMPARE(Symbols().rows[2], (Symbol{QStringLiteral("Frans"), QStringLiteral("é"), QStringLiteral("e")}));
    }

    void symbolFileLivesInAWritableProgramFolderOnly()
    {
        QCOMPARE(SymbolFilePath(), TestEnvironment::programFolder() + QStringLiteral("/symbols.sbl"));

        // A program folder that cannot be written to (here: one that cannot even be created).
        ProgramFolder::setOverride(QStringLiteral("/proc/wordfolio-not-writable"));
        const QString path = SymbolFilePath();
        LoadSymbols();
        ProgramFolder::setOverride(TestEnvironment::programFolder());
        QCOMPARE(path, ProgramFolder::userDataPath() + QStringLiteral("/symbols.sbl"));
        QCOMPARE(readAll(path), kDefaultFile);
    }

    void anInstalledCopyKeepsItsSymbolsPerUserEvenWhereItsFolderCanBeWritten()
    {
        // An installed copy's folder, writable here as /usr/lib/wordfolio is for root.
        const QString programs = TestEnvironment::rootPath() + QStringLiteral("/usr/lib/wordfolio");
        QVERIFY(QDir().mkpath(programs));
        ProgramFolder::setOverride(programs);
        const QString path = SymbolFilePath();
        LoadSymbols();
        const QStringList written = QDir(programs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ProgramFolder::setOverride(TestEnvironment::programFolder());
        QCOMPARE(path, ProgramFolder::userDataPath() + QStringLiteral("/symbols.sbl"));
        QCOMPARE(readAll(path), kDefaultFile);
        QCOMPARE(written, QStringList());
    }
};

WORDFOLIO_TEST(SymbolFileTest);
#include "SymbolFileTest.moc"
