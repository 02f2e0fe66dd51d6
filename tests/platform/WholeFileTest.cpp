// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "InterruptedWrite.h"
#include "LockedFolder.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The other user of the owner test, made once.
const char *const kOtherUser = "wordfolio-owner";

bool haveOtherUser()
{
    if (::getpwnam(kOtherUser))
        return true;
    QProcess add;
    add.start(u"useradd"_s, {u"--system"_s, u"--no-create-home"_s, u"--user-group"_s, QString::fromLatin1(kOtherUser)});
    return add.waitForFinished(30000) && add.exitCode() == 0 && ::getpwnam(kOtherUser);
}

} // namespace

// Writes one file and exits: the process that strace watches.
WORDFOLIO_CHILD_TASK(writeWholeFileOnce, [](const QStringList &arguments) {
    return writeWholeFile(arguments.value(0), "new words\r\n").ok ? 0 : 1;
});

class WholeFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeStoppedShortNamesTheReasonAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("inPlace"); // the folder refuses new files
        for (const bool inPlace : {false, true}) {
            const char *where = inPlace ? "in place" : "beside";
            QTest::addRow("larger than the write buffer, %s", where) << 200000 << inPlace;
            QTest::addRow("smaller than the write buffer, %s", where) << 9000 << inPlace;
        }
    }

    // A full disk: the old file stays byte for byte, also when it is written in place, and
    // neither a temporary file nor a kept copy is left anywhere.
    void writeStoppedShortNamesTheReasonAndKeepsTheOldFile()
    {
        QFETCH(int, size);
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"words.vcb"_s);
        writePlain(path, "old words");

        WholeFileWrite written;
        {
            std::optional<LockedFolder> locked;
            if (inPlace) {
                locked.emplace(dir.path());
                if (!locked->isActive())
                    QSKIP("this user can write into any folder");
            }
            FileSizeLimit limit(4096);
            QVERIFY(limit.isActive());
            written = writeWholeFile(path, QByteArray(size, 'x'));
        }
        QVERIFY(!written.ok);
        QVERIFY2(!written.errorString.isEmpty() && written.errorString != u"Unknown error"_s,
                 qPrintable(written.errorString));
        QCOMPARE(readAll(path), QByteArray("old words"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"words.vcb"_s});
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(QDir(keptCopiesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A write in place cut off by the end of its process leaves a complete copy of the old file
    // in the state folder; the next start lists it and can put it back, or leave it for the user.
    void interruptedWriteInPlaceLeavesACompleteCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"words.vcb"_s);
        const QByteArray old = QByteArray("old words ").repeated(300);
        writePlain(path, old);
        const QByteArray fresh(100000, 'n');
        {
            const LockedFolder locked(dir.path());
            if (!locked.isActive())
                QSKIP("this user can write into any folder");
            QVERIFY(writeInterruptedAt(path, fresh, 20000));
        }
        QVERIFY(readAll(path) != old);

        QList<KeptCopy> copies = keptCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first().originalPath, path);
        QCOMPARE(readAll(copies.first().copyPath), old);
        QVERIFY(copies.first().kept.isValid());
        const WholeFileWrite restored = restoreKeptCopy(copies.first());
        QVERIFY2(restored.ok, qPrintable(restored.errorString));
        QCOMPARE(readAll(path), old);
        QVERIFY(keptCopies().isEmpty());
        QCOMPARE(QDir(keptCopiesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // Released, the copy is no longer offered but stays, under a name that opens by its type.
        {
            const LockedFolder locked(dir.path());
            QVERIFY(writeInterruptedAt(path, fresh, 20000));
        }
        copies = keptCopies();
        QCOMPARE(copies.size(), 1);
        const QString released = releaseKeptCopy(copies.first());
        QVERIFY2(released.endsWith(u".vcb"_s) && released.startsWith(keptCopiesFolder()), qPrintable(released));
        QCOMPARE(readAll(released), old);
        QVERIFY(keptCopies().isEmpty());
        QVERIFY(QFile::exists(released));
    }

    // After the rename the folder is synced, so the new name survives a power cut.
    void theFolderIsSyncedAfterTheRename()
    {
        const QString strace = QStandardPaths::findExecutable(u"strace"_s);
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"words.vcb"_s);
        writePlain(path, "old words");
        const QString log = dir.filePath(u"trace.log"_s);
        QProcess traced;
        // LeakSanitizer cannot run under a tracer.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"ASAN_OPTIONS"_s, environment.value(u"ASAN_OPTIONS"_s) + u":detect_leaks=0"_s);
        traced.setProcessEnvironment(environment);
        traced.start(strace, QStringList{u"-f"_s, u"-qq"_s, u"-o"_s, log, u"-e"_s,
                                         u"trace=openat,rename,renameat,renameat2,fsync,fdatasync,close"_s,
                                         ChildTasks::program()}
                                 + ChildTasks::arguments("writeWholeFileOnce", {path}));
        QVERIFY(traced.waitForFinished(60000));
        QCOMPARE(traced.exitCode(), 0);
        QCOMPARE(readAll(path), QByteArray("new words\r\n"));

        const QStringList lines = QString::fromUtf8(readAll(log)).split(u'\n');
        const qsizetype renamed = lines.indexOf(QRegularExpression(u".*rename.*\"%1\".*"_s.arg(QRegularExpression::escape(path))));
        QVERIFY2(renamed >= 0, "no rename onto the file");
        const QRegularExpression folderOpened(
            u"openat\\(.*\"%1/?\", [^)]*O_DIRECTORY[^)]*\\) = (\\d+)"_s.arg(QRegularExpression::escape(dir.path())));
        bool synced = false;
        QString fd;
        for (qsizetype i = renamed + 1; i < lines.size() && !synced; ++i) {
            const QRegularExpressionMatch opened = folderOpened.match(lines.at(i));
            if (opened.hasMatch())
                fd = opened.captured(1);
            else if (!fd.isEmpty() && lines.at(i).contains(u"fsync(%1)"_s.arg(fd)))
                synced = true;
        }
        QVERIFY2(synced, "the folder is not synced after the rename");
    }

    void ownerGroupAndModeStayWhenRootReplacesAFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0640") << 0640;
        QTest::newRow("0600") << 0600;
        QTest::newRow("0664") << 0664;
    }

    // Root saving another user's file: the new file is still theirs, with their group and mode,
    // and they can read it.
    void ownerGroupAndModeStayWhenRootReplacesAFile()
    {
        QFETCH(int, mode);
        if (::geteuid() != 0)
            QSKIP("only root can save a file of another user");
        QVERIFY2(haveOtherUser(), "useradd failed");
        const passwd *user = ::getpwnam(kOtherUser);
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString path = dir.filePath(u"theirs.vcb"_s);
        writePlain(path, "their words");
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::chown(native.constData(), user->pw_uid, user->pw_gid) == 0);
        QVERIFY(::chmod(native.constData(), mode_t(mode)) == 0);

        const WholeFileWrite written = writeWholeFile(path, "root's words");
        QVERIFY2(written.ok, qPrintable(written.errorString));
        struct stat st {};
        QVERIFY(::stat(native.constData(), &st) == 0);
        QCOMPARE(st.st_uid, user->pw_uid);
        QCOMPARE(st.st_gid, user->pw_gid);
        QCOMPARE(int(st.st_mode & 07777), mode);

        QProcess read;
        read.start(u"runuser"_s, {u"-u"_s, QString::fromLatin1(kOtherUser), u"--"_s, u"cat"_s, path});
        QVERIFY(read.waitForFinished(30000));
        QCOMPARE(read.readAllStandardOutput(), QByteArray("root's words"));
    }

    // A new file gets the mode the umask allows, not the temporary file's 0600.
    void aNewFileFollowsTheUmask()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"new.vcb"_s);
        const mode_t old = ::umask(022);
        const WholeFileWrite written = writeWholeFile(path, "words");
        ::umask(old);
        QVERIFY(written.ok);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
    }
};

WORDFOLIO_TEST(WholeFileTest);
#include "WholeFileTest.moc"
