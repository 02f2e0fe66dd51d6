// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockedFolder.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/TestSelection.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "platform/WholeFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestRun.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/TestHost.h"
#include "selftest/ui/frmTestResults.h"
#include "shell/ui/frmMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

// A dictionary of 10 000 entries in 10 languages: a write of a few megabytes.
QByteArray fullDictionary(const QByteArray &word)
{
    QByteArray bytes = "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\n";
    for (int l = 1; l <= 10; ++l)
        bytes += "Language " + QByteArray::number(l) + "\r\n";
    bytes += "[Data]\r\n";
    for (int e = 0; e < 10000; ++e) {
        bytes += QByteArray::number(e / 20 + 1) + kSeparator;
        for (int l = 1; l <= 10; ++l)
            bytes += word + QByteArray::number(e) + '-' + QByteArray::number(l) + kSeparator;
    }
    return bytes + "[EOF]\r\n";
}

class TrialHost : public TestHost
{
public:
    explicit TrialHost(QString path)
        : m_path(std::move(path))
    {
    }
    TestSelection &testSelection() override { return m_selection; }
    bool isEntrySelected(int) const override { return true; }
    void setTestRunning(bool) override {}
    QString soundGood() const override { return {}; }
    QString soundWrong() const override { return {}; }
    void showHelpTopic(const QString &) override {}
    QString userName() const override { return u"teacher"_s; }
    QString chooseFileToSave(const QString &) override { return m_path; }
    bool isFileOpen(const QString &) const override { return false; }

private:
    QString m_path;
    TestSelection m_selection;
};

// Tells the parent that everything is ready, waits for its word, then times the write.
int runWrite(const std::function<void()> &write)
{
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    QElapsedTimer clock;
    clock.start();
    write();
    std::printf("done %lld\n", clock.nsecsElapsed() / 1000);
    std::fflush(stdout);
    return 0;
}

} // namespace

// One writer of the program, driven as the user drives it, in a process the trial kills:
// arguments kind, target path, source dictionary, state folder.
WORDFOLIO_CHILD_TASK(trialWrite, [](const QStringList &arguments) {
    const QString kind = arguments.value(0);
    const QString path = arguments.value(1);
    const QString source = arguments.value(2);
    qputenv("XDG_STATE_HOME", QFile::encodeName(arguments.value(3)));
    if (kind == u"save"_s || kind == u"save in place"_s) {
        Program::start({path});
        frmDictionary *window = Program::activeDictionary();
        window->wordBox(1)->setFocus();
        window->wordBox(1)->selectAll();
        QTest::keyClicks(window->wordBox(1), u"changed"_s);
        return runWrite([] { Program::trigger(u"mnuSaveDictionary"_s); });
    }
    if (kind == u"export"_s) {
        Program::start({source});
        return runWrite([&path] {
            FileDialog::queueFileName(path);
            MessageBox::queueAnswer(MessageBox::Answer::Yes); // replace the old export
            Program::trigger(u"mnuExportDictionary"_s);
        });
    }
    if (kind == u"wrong words"_s) {
        Program::start({source});
        const DictionaryModel &model = *Program::activeDictionary()->model();
        TestRun run;
        run.setSnapshot(model.headers().mid(1), model.entries());
        TestSettings settings;
        settings.order = QuestionOrder::BeginToEnd;
        if (run.start(settings, [](int) { return true; }) != TestRun::Start::Started)
            return 1;
        while (run.advance())
            run.record(false);
        TrialHost host(path);
        frmTestResults results(host, run, u"Page"_s, false);
        return runWrite([&results] {
            MessageBox::queueAnswer(MessageBox::Answer::Yes); // replace the old file
            results.saveWrongWords();
        });
    }
    return 2;
});

class KillTrials : public QObject
{
    Q_OBJECT

    struct Figures {
        int old = 0, fresh = 0, kept = 0, copies = 0, unmarked = 0, temporaries = 0;
    };

    QString m_state;

    QProcess *startWriter(const QString &kind, const QString &path, const QString &source)
    {
        auto *writer = new QProcess(this);
        writer->setProcessChannelMode(QProcess::SeparateChannels);
        writer->setStandardErrorFile(QProcess::nullDevice());
        writer->start(ChildTasks::program(), ChildTasks::arguments("trialWrite", {kind, path, source, m_state}));
        return writer;
    }

    static bool waitForLine(QProcess *writer, const QByteArray &start, QByteArray *line = nullptr)
    {
        for (;;) {
            while (writer->canReadLine()) {
                const QByteArray read = writer->readLine().trimmed();
                if (read.startsWith(start)) {
                    if (line)
                        *line = read;
                    return true;
                }
            }
            if (!writer->waitForReadyRead(60000))
                return false;
        }
    }

    // Waits until the writer has begun to write the file: a temporary file beside it or, for a
    // write in place, the marker of the complete copy kept before the file is touched (the
    // trial is about the file, so the kill falls after the copy is made). False when the writer
    // ended first.
    static bool waitForTheWrite(QProcess *writer, const QString &folder, const QString &name, bool inPlace)
    {
        const QDir beside(folder);
        const QDir kept(keptCopiesFolder(), u"*.origin"_s);
        for (;;) {
            const QStringList here = beside.entryList(QDir::Files | QDir::Hidden);
            if (!inPlace && (here.size() > 1 || (here.size() == 1 && here.first() != name)))
                return true;
            if (inPlace && !kept.entryList(QDir::Files | QDir::Hidden).isEmpty())
                return true;
            if (writer->state() != QProcess::Running || writer->waitForFinished(0))
                return false;
            ::usleep(50);
        }
    }

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    void killDuringTheWrite_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"save", "save in place", "export", "wrong words"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // Each trial lets a writer start and, once it begins to write the file, kills it with
    // SIGKILL after a random delay within (and a little past) the time the write takes from there. Afterwards the file is the old one or the
    // new one; a write in place may leave a mixed file only together with a complete copy of the
    // old one in the state folder, which the next start puts back.
    void killDuringTheWrite()
    {
        QFETCH(QString, kind);
        const int trials = qEnvironmentVariableIsSet("WORDFOLIO_KILL_TRIALS")
                               ? qEnvironmentVariableIntValue("WORDFOLIO_KILL_TRIALS")
                               : 30;
        // The writer keeps its copies where this process looks for them.
        m_state = qEnvironmentVariable("XDG_STATE_HOME");
        const QString folder = QDir(TestEnvironment::rootPath()).filePath(u"trial"_s);
        QDir(folder).removeRecursively();
        const QString source = Program::writeFile(u"source/full.vcb"_s, fullDictionary("word"));
        const bool exporting = kind == u"export"_s;
        const QString path = QDir(folder).filePath(exporting ? u"words.csv"_s : u"words.vcb"_s);
        const QByteArray old = exporting ? QByteArray("Page,English\r\n1,old\r\n") : fullDictionary("old");
        Program::writeFile(u"trial/"_s + QFileInfo(path).fileName(), old);

        std::optional<LockedFolder> locked;
        if (kind == u"save in place"_s) {
            locked.emplace(folder);
            if (!locked->isActive())
                QSKIP("this user can write into any folder");
        }
        auto putBackOld = [&] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(0) && file.write(old) == old.size());
        };

        // A whole write first: the new contents, and how long the write takes from its first
        // file on.
        QProcess *writer = startWriter(kind, path, source);
        QVERIFY(waitForLine(writer, "ready"));
        writer->write("go\n");
        writer->waitForBytesWritten();
        QElapsedTimer clock;
        QVERIFY(waitForTheWrite(writer, folder, QFileInfo(path).fileName(), bool(locked)));
        clock.start();
        QVERIFY(waitForLine(writer, "done"));
        const qint64 micros = clock.nsecsElapsed() / 1000;
        QVERIFY(writer->state() == QProcess::NotRunning || writer->waitForFinished(60000));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray fresh = written.readAll();
        written.close();
        QVERIFY(fresh != old && !fresh.isEmpty());
        putBackOld();

        Figures figures;
        for (int trial = 0; trial < trials; ++trial) {
            writer = startWriter(kind, path, source);
            QVERIFY(waitForLine(writer, "ready"));
            // A handle on the process, taken while it waits for its word: the kill reaches this
            // writer even when it has ended and its id was given to another process.
            const pid_t pid = pid_t(writer->processId());
            QVERIFY(pid > 0);
            const int handle = int(::syscall(SYS_pidfd_open, pid, 0));
            QVERIFY(handle >= 0);
            const qint64 delay = qint64(QRandomGenerator::global()->bounded(double(micros) * 1.1));
            writer->write("go\n");
            writer->waitForBytesWritten();
            waitForTheWrite(writer, folder, QFileInfo(path).fileName(), bool(locked));
            ::usleep(useconds_t(delay));
            ::syscall(SYS_pidfd_send_signal, handle, SIGKILL, nullptr, 0);
            ::close(handle);
            QVERIFY(writer->state() == QProcess::NotRunning || writer->waitForFinished(60000));
            delete writer;

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray now = file.readAll();
            file.close();
            const QList<KeptCopy> copies = keptCopies();
            if (now == old) {
                ++figures.old;
                QVERIFY(copies.isEmpty()); // nothing to offer
            } else if (now == fresh) {
                ++figures.fresh;
                QVERIFY(copies.isEmpty());
            } else {
                QVERIFY2(copies.size() == 1, qPrintable(u"trial %1: a file of %2 bytes that is neither old nor new"_s
                                                            .arg(trial)
                                                            .arg(now.size())));
                ++figures.kept;
            }
            // The next start puts the copy back.
            figures.copies += int(copies.size());
            for (const KeptCopy &copy : copies) {
                QFile kept(copy.copyPath);
                QVERIFY(kept.open(QIODevice::ReadOnly));
                QCOMPARE(kept.readAll(), old);
                QCOMPARE(copy.originalPath, path);
                QVERIFY(restoreKeptCopy(copy).ok);
                QFile back(path);
                QVERIFY(back.open(QIODevice::ReadOnly));
                QCOMPARE(back.readAll(), old);
            }
            // A copy without its marker (cut off before the file was touched, or after its marker
            // was removed at the end) is offered to nobody; a later start removes it.
            QDir kept(keptCopiesFolder());
            for (const QString &name : kept.entryList(QDir::Files | QDir::Hidden)) {
                ++figures.unmarked;
                kept.remove(name);
            }
            // Temporary files of a replacement that was cut off stay beside the file.
            const QStringList beside = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            for (const QString &name : beside) {
                if (name != QFileInfo(path).fileName()) {
                    ++figures.temporaries;
                    QFile::remove(QDir(folder).filePath(name));
                }
            }
            putBackOld();
        }
        std::printf("kill -9 trials, %s: %d runs (write of %lld bytes takes %lld us): old file %d, new file %d, "
                    "mixed file with the old one offered back at the next start %d (copies offered %d, each "
                    "whole); copies without their marker (removed at a later start) %d; temporary files left beside %d\n",
                    qPrintable(kind), trials, qint64(fresh.size()), micros, figures.old, figures.fresh,
                    figures.kept, figures.copies, figures.unmarked, figures.temporaries);
        std::fflush(stdout);
    }
};

WORDFOLIO_TEST(KillTrials);
#include "KillTrials.moc"
