// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSizeLimit.h"
#include "FileWrites.h"
#include "FreshStart.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLanguage.h"
#include "shell/ui/Main.h"
#include "shell/ui/frmMain.h"
#include "symbols/SymbolTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <optional>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeConfig(const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(TestEnvironment::configFilePath()).absolutePath());
    QFile file(TestEnvironment::configFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the settings file");
}

QByteArray readConfig()
{
    return Program::readFile(TestEnvironment::configFilePath());
}

QByteArray sampleDictionary()
{
    const QByteArray next = "<-WF->Next<-WF->";
    return "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n1" + next
           + "dog" + next + "hond" + next + "[EOF]\r\n";
}

} // namespace

Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<qint16>)

class SettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void interpretations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("boolean");
        QTest::addColumn<std::optional<qint16>>("integer");
        QTest::addColumn<bool>("equalsOne");

        using B = std::optional<bool>;
        using I = std::optional<qint16>;
        QTest::newRow("True") << QStringLiteral("True") << B(true) << I() << false;
        QTest::newRow("false any case") << QStringLiteral("false") << B(false) << I() << false;
        QTest::newRow("0") << QStringLiteral("0") << B(false) << I(0) << false;
        QTest::newRow("1") << QStringLiteral("1") << B(true) << I(1) << true;
        QTest::newRow("-1") << QStringLiteral("-1") << B(true) << I(-1) << false;
        QTest::newRow("blanks around") << QStringLiteral(" 1 ") << B(true) << I(1) << true;
        QTest::newRow("fraction rounds half to even") << QStringLiteral("2.5") << B(true) << I(2) << false;
        QTest::newRow("1.0 is one") << QStringLiteral("1.0") << B(true) << I(1) << true;
        QTest::newRow("beyond 16 bits") << QStringLiteral("40000") << B(true) << I() << false;
        QTest::newRow("text") << QStringLiteral("x") << B() << I() << false;
        QTest::newRow("empty") << QString() << B() << I() << false;
        QTest::newRow("number with junk") << QStringLiteral("12abc") << B() << I() << false;
    }

    void interpretations()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, boolean);
        QFETCH(std::optional<qint16>, integer);
        QFETCH(bool, equalsOne);
        QCOMPARE(SettingValue::toBoolean(text), boolean);
        QCOMPARE(SettingValue::toInt16(text), integer);
        QCOMPARE(SettingValue::equalsOne(text), equalsOne);
    }

    void missingKeyGivesTheDefaultAndCreatesNothing()
    {
        QCOMPARE(Settings::Top.toSingle(), 1000.0f);
        QCOMPARE(Settings::WindowState.toInt16(), qint16(2));
        QCOMPARE(Settings::FontName.text(), QStringLiteral("MS Sans Serif"));
        QVERIFY(!Settings::FontBold.toBoolean());
        QVERIFY(Settings::ShowGrid.toBoolean());
        QVERIFY(Settings::ShowToolbar1.toBoolean());
        QVERIFY(Settings::ShowSF.equalsOne());
        QVERIFY(Settings::PicturePath.text().isEmpty());
        QVERIFY(SettingsStore::storedKeys().isEmpty());
        QVERIFY(!QFile::exists(TestEnvironment::configFilePath()));
    }

    void storedTextIsReadByEachCallerInItsOwnWay()
    {
        // ShowSF "True" is on for a boolean read but off for the start-up test, which wants 1.
        Settings::ShowSF.write(QStringLiteral("True"));
        QVERIFY(Settings::ShowSF.toBoolean());
        QVERIFY(!Settings::ShowSF.equalsOne());

        Settings::Top.write(QStringLiteral("wide"));
        QVERIFY_THROWS_EXCEPTION(SettingValueError, Settings::Top.toSingle());
        QVERIFY(!Settings::Top.equalsOne());
    }

    void storedForms()
    {
        Settings::FontBold.writeBoolean(true);
        Settings::ShowGrid.writeFlag(false);
        Settings::Width.writeNumber(9000);
        QCOMPARE(SettingsStore::read(QStringLiteral("Settings"), QStringLiteral("FontBold"), {}),
                 QStringLiteral("True"));
        QCOMPARE(Settings::ShowGrid.text(), QStringLiteral("0"));
        QCOMPARE(Settings::Width.text(), QStringLiteral("9000"));
        QVERIFY(QFile::exists(TestEnvironment::configFilePath()));
    }

    void interfaceLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<int>("apl");

        const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
        const QLocale be(QLocale::Dutch, QLocale::Belgium);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("nl_NL") << nl << QString() << 1;
        QTest::newRow("nl_BE") << be << QString() << 0;
        QTest::newRow("en_US") << us << QString() << 0;
        QTest::newRow("stored 1 wins") << us << QStringLiteral("1") << 1;
        QTest::newRow("stored 0 wins") << nl << QStringLiteral("0") << 0;
        QTest::newRow("stored 7") << nl << QStringLiteral("7") << 0;
        QTest::newRow("stored x") << nl << QStringLiteral("x") << 0;
    }

    void interfaceLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(int, apl);
        SystemLanguage::setLocaleOverride(locale);
        if (!stored.isNull())
            Settings::APL.write(stored);
        QCOMPARE(int(Settings::readApl(SystemLanguage::defaultInterfaceLanguage())), apl);
    }

    // Values written by hand, as a user or a teacher edits the file, read by a store that has
    // read nothing before (as at start-up). A later write of another key leaves their lines as
    // they are.
    void handWrittenValuesReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("before"); // bytes in front of the file
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");

        const QByteArray none;
        const QString user = u"UserInfo"_s;
        const QString name = u"UserName"_s;
        QTest::newRow("comma") << none << user << name << QByteArray("UserName=de Vries, Anna") << u"de Vries, Anna"_s;
        QTest::newRow("semicolon") << none << user << name << QByteArray("UserName=Ann; B.") << u"Ann; B."_s;
        QTest::newRow("hash and equals") << none << user << name << QByteArray("UserName=Anna #2 = best")
                                         << u"Anna #2 = best"_s;
        QTest::newRow("plug-in of the README")
            << none << u"PlugIns"_s << u"PlugInPath0"_s
            << QByteArray("PlugInPath0=/usr/bin/flashcards --big \"My Words.vcb\"")
            << u"/usr/bin/flashcards --big \"My Words.vcb\""_s;
        QTest::newRow("quoted program and argument")
            << none << u"PlugIns"_s << u"PlugInPath0"_s
            << QByteArray("PlugInPath0=\"/opt/my tools/cards\" \"My Words.vcb\"")
            << u"\"/opt/my tools/cards\" \"My Words.vcb\""_s;
        QTest::newRow("recent file with a comma")
            << none << u"RecentFiles"_s << u"File0"_s << QByteArray("File0=~/Words, week 1.vcb")
            << u"~/Words, week 1.vcb"_s;
        QTest::newRow("quote inside a path") << none << u"AppInfo"_s << u"AppPath"_s
                                             << QByteArray("AppPath=/opt/say \"cheese\"") << u"/opt/say \"cheese\""_s;
        QTest::newRow("backslash kept") << none << user << name << QByteArray("UserName=C:\\words\\a.vcb")
                                        << u"C:\\words\\a.vcb"_s;
        QTest::newRow("blanks around '='") << none << user << name << QByteArray("UserName =  Anna  ") << u"Anna"_s;
        QTest::newRow("CR LF") << none << user << name << QByteArray("UserName=Anna\r") << u"Anna"_s;
        QTest::newRow("UTF-8") << none << user << name << QByteArray("UserName=Jos\xc3\xa9 \xc5\x81\xc3\xb3" "d\xc5\xba")
                               << u"Jos\u00e9 \u0141\u00f3d\u017a"_s;
        QTest::newRow("Windows-1252 typed in an old editor") << none << user << name << QByteArray("UserName=Jos\xe9")
                                                             << u"Jos\u00e9"_s;
        QTest::newRow("after a byte-order mark") << QByteArray("\xef\xbb\xbf") << user << name
                                                 << QByteArray("UserName=Anna") << u"Anna"_s;
        QTest::newRow("quoted as QSettings wrote it") << none << user << name
                                                      << QByteArray("UserName=\"de Vries, \\\"A\\\"\"")
                                                      << u"de Vries, \"A\""_s;
        QTest::newRow("empty") << none << user << name << QByteArray("UserName=") << QString();
    }

    void handWrittenValuesReadAsWritten()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        const QByteArray file = before + "; written by hand\n[Settings]\nAPL=1\n\n[" + section.toUtf8() + "]\n" + line
                                + "\nNext=x\n";
        writeConfig(file);
        SettingsStore::reload();
        QCOMPARE(SettingsStore::read(section, key, u"none"_s), text);
        QCOMPARE(Settings::APL.text(), u"1"_s);

        QVERIFY(Settings::AppVersion.write(u"02000106"_s).ok);
        SettingsStore::reload();
        QCOMPARE(SettingsStore::read(section, key, u"none"_s), text);
        QCOMPARE(SettingsStore::read(section, u"Next"_s, {}), u"x"_s);
        QVERIFY(readConfig().startsWith(file));
    }

    // What the program writes comes back whole at the next start, and stays readable by hand.
    void writtenTextsReadBackWhole()
    {
        const QStringList texts{u"de Vries, Anna"_s, u"Ann; B."_s, u"  blanks  "_s, u"\"quoted\""_s,
                                u"\"a\" and \"b\""_s, u"two\nlines\r\n"_s, u"tab\there"_s, u"back\\slash"_s,
                                u"ends in \\"_s, u"a=b"_s, u"[x]"_s, u"#not a comment"_s, u";nor this"_s,
                                u"\u00e9\u20ac"_s, u"\u00a0no-break blanks\u00a0"_s, QString(QChar(0xd800)) + u"x"_s,
                                u"nul \0 inside"_s};
        for (int i = 0; i < texts.size(); ++i)
            QVERIFY(Settings::PlugInName(i).write(texts.at(i)).ok);
        const QByteArray bytes = readConfig();
        QVERIFY(bytes.contains("PlugInName0=de Vries, Anna\n"));
        QVERIFY(bytes.contains("PlugInName1=Ann; B.\n"));
        QVERIFY(bytes.contains("PlugInName4=\"a\" and \"b\"\n"));
        SettingsStore::reload();
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(Settings::PlugInName(i).text(), texts.at(i));
    }

    // A name the file cannot hold is refused, never stored under another name; the other
    // writes of the same command are written.
    void namesTheFileCannotHoldAreRefused_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        const QString settings = u"Settings"_s;
        QTest::newRow("key opens a section") << settings << u"[Key"_s;
        QTest::newRow("key with a slash") << settings << u"Plug/In"_s;
        QTest::newRow("key with a hash") << settings << u"Plug#In"_s;
        QTest::newRow("key with '='") << settings << u"a=b"_s;
        QTest::newRow("key with ';'") << settings << u";a"_s;
        QTest::newRow("key with a line break") << settings << u"a\nb"_s;
        QTest::newRow("key with a blank at the end") << settings << u"Key "_s;
        QTest::newRow("empty key") << settings << QString();
        QTest::newRow("section with ']'") << u"Sett]ings"_s << u"Key"_s;
        QTest::newRow("section with a slash") << u"Sett/ings"_s << u"Key"_s;
    }

    void namesTheFileCannotHoldAreRefused()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QVERIFY(!SettingsStore::write(section, key, u"value"_s).ok);
        SettingsStore::WriteResult result;
        {
            SettingsStore::Batch batch;
            Settings::ShowGrid.writeFlag(false);
            SettingsStore::write(section, key, u"value"_s);
            result = batch.commit();
        }
        QVERIFY(!result.ok);
        QVERIFY(result.errorString.contains(key));
        SettingsStore::reload();
        QCOMPARE(SettingsStore::storedKeys(), QStringList{u"Settings/ShowGrid"_s});
        QCOMPARE(SettingsStore::read(section, key, u"none"_s), u"none"_s);
    }

    // The Tour, a second Dictionary or an editor changed the file after it was read: a write
    // takes their values in and changes only its own.
    void changesOfAnotherProgramAreKept()
    {
        Settings::UserName.write(u"Anna"_s);
        writeConfig("[UserInfo]\nUserName=Bram\n\n[PlugIns]\nPlugInName0=Cards\n");
        QVERIFY(Settings::ShowGrid.writeFlag(false).ok);
        SettingsStore::reload();
        QCOMPARE(Settings::UserName.text(), u"Bram"_s);
        QCOMPARE(Settings::PlugInName(0).text(), u"Cards"_s);
        QCOMPARE(Settings::ShowGrid.text(), u"0"_s);
    }

    // A file that cannot be read (here: far too large for settings) is never replaced by one
    // holding only this run's values.
    void aFileThatCannotBeReadIsNeverWrittenOver()
    {
        const QByteArray file = "[UserInfo]\nUserName=Anna\n" + QByteArray(5 * 1024 * 1024, ';') + '\n';
        writeConfig(file);
        SettingsStore::reload();
        QVERIFY(Settings::UserName.text().isEmpty());
        const SettingsStore::WriteResult result = Settings::ShowGrid.writeFlag(false);
        QVERIFY(!result.ok);
        QVERIFY(!result.errorString.isEmpty());
        QCOMPARE(readConfig(), file);
    }

    // A failed write (a full disk) keeps the old file whole; the value holds for this run and
    // reaches the file with the next write that succeeds.
    void aFailedWriteKeepsTheFileAndTriesAgain()
    {
        Settings::UserName.write(u"Anna"_s);
        const QByteArray old = readConfig();
        {
            FileSizeLimit full(8);
            QVERIFY(full.isActive());
            const SettingsStore::WriteResult result = Settings::UserName.write(u"Bram"_s);
            QVERIFY(!result.ok);
            QCOMPARE(result.errorString, u"File too large"_s);
        }
        QCOMPARE(readConfig(), old);
        QCOMPARE(Settings::UserName.text(), u"Bram"_s);
        QVERIFY(Settings::ShowGrid.writeFlag(false).ok);
        SettingsStore::reload();
        QCOMPARE(Settings::UserName.text(), u"Bram"_s);
        QCOMPARE(Settings::ShowGrid.text(), u"0"_s);
    }

    // Start-up writes AppInfo only when it changed; the exit writes every window's place, the
    // list of files and the folder in one replace of the file.
    void startAndExitWriteOnce_data()
    {
        QTest::addColumn<QString>("storedAppPath");
        QTest::addColumn<int>("writesAtStart");
        QTest::newRow("as stored") << TestEnvironment::programFolder() << 0;
        QTest::newRow("program moved") << u"/opt/old place"_s << 1;
    }

    void startAndExitWriteOnce()
    {
        QFETCH(QString, storedAppPath);
        QFETCH(int, writesAtStart);
        writeConfig("[Settings]\nShowTips=0\nShowSF=0\n\n[UserInfo]\nUserName=Anna\n\n[AppInfo]\nAppPath="
                    + storedAppPath.toUtf8() + "\nAppVersion=02000106\n");
        SettingsStore::reload();
        FileWrites writes(TestEnvironment::configFilePath());
        QVERIFY(writes.isWatching());
        QVERIFY(Main({}));
        QCOMPARE(writes.count(), writesAtStart);

        Program::trigger(u"mnuNewDictionary"_s);
        Program::trigger(u"mnuNewDictionary"_s);
        MainWindow()->close();
        QCOMPARE(writes.count(), writesAtStart + 1);
        SettingsStore::reload();
        QVERIFY(Settings::DWindowState.isStored());
        QVERIFY(Settings::WindowState.isStored());
        QVERIFY(Settings::DefaultDir.isStored());
    }

    // Start-up as a new run of the program does it, twice: every value written by hand, and
    // the awkward ones the first run wrote itself (a folder with a comma and quotes), come back.
    void settingsSurviveARealRestart()
    {
        const QString root = TestEnvironment::rootPath();
        const QString week = Program::writeFile(u"Words, week 1.vcb"_s, sampleDictionary());
        const QString semicolon = Program::writeFile(u"Ann; B. #2.vcb"_s, sampleDictionary());
        const QString folder = root + u"/Mijn \"woorden\", deel 1; \u00e9"_s;
        QVERIFY(QDir().mkpath(folder));
        const QByteArray lines[] = {
            "UserName=de Vries, Anna",
            "File0=" + week.toUtf8(),
            "File1=" + semicolon.toUtf8(),
            "PlugInName0=Flash cards",
            "PlugInPath0=/usr/bin/flashcards --big \"My Words.vcb\"",
            "PlugInName1=W\xc3\xb6rter # 2",
            "PlugInPath1=/opt/games/wordgames --level=3",
        };
        writeConfig("; Wordfolio, set up by the teacher\n[Settings]\nShowTips=0\nShowSF=0\nCheckExtension=0\n\n"
                    "[UserInfo]\n" + lines[0] + "\n\n[AppInfo]\nAppPath=/opt/say \"cheese\"\n\n[RecentFiles]\n"
                    + lines[1] + "\n" + lines[2] + "\n\n[PlugIns]\n" + lines[3] + "\n" + lines[4] + "\n" + lines[5]
                    + "\n" + lines[6] + "\n");

        for (int run = 1; run <= 2; ++run) {
            const FreshStart::Result started = FreshStart::run({}, folder);
            QVERIFY2(started.finished, qPrintable(started.errors));
            QVERIFY2(!started.list(u"dialogs"_s).contains(u"frmInp"_s), "the name prompt came back");
            QCOMPARE(started.list(u"messages"_s), QStringList());
            QCOMPARE(started.text(u"userName"_s), u"de Vries, Anna"_s);
            QCOMPARE(started.list(u"recentFiles"_s), QStringList({week, semicolon}));
            QCOMPARE(started.list(u"plugIns"_s),
                     QStringList({u"Flash cards|/usr/bin/flashcards --big \"My Words.vcb\""_s,
                                  u"W\u00f6rter # 2|/opt/games/wordgames --level=3"_s}));
            QCOMPARE(started.list(u"plugInLaunch"_s),
                     QStringList({u"/usr/bin/flashcards"_s, u"--big"_s, u"My Words.vcb"_s}));
            if (run == 2)
                QCOMPARE(started.text(u"defaultDir"_s), folder);
            const QByteArray file = readConfig();
            for (const QByteArray &line : lines)
                QVERIFY2(file.contains(QByteArray("\n" + line + "\n")), line.constData());
            QVERIFY(file.startsWith("; Wordfolio, set up by the teacher\n"));
        }
    }

    // kill -9 at any moment of the exit (which writes the settings and the symbol file) leaves
    // each file as it was before or as the exit writes it, never a mix or an empty file.
    void killDuringTheExitLeavesTheOldFileOrTheNew()
    {
        // Large files, so that a kill often lands inside a write; start-up itself writes nothing.
        QByteArray settings = "[Settings]\nShowTips=0\nShowSF=0\nCheckExtension=0\n\n[UserInfo]\nUserName=Anna\n\n"
                              "[AppInfo]\nAppPath=" + TestEnvironment::programFolder().toUtf8()
                              + "\nAppVersion=02000106\n\n[PlugIns]\n";
        for (int n = 0; n < 100; ++n) {
            settings += "PlugInName" + QByteArray::number(n) + "=Tool " + QByteArray::number(n) + "\nPlugInPath"
                        + QByteArray::number(n) + "=/opt/tool --words " + QByteArray(2000, 'w') + "\n";
        }
        QByteArray symbols = "Wordfolio Symbol File\n 100 \n"; // bare line feeds: the exit writes CR LF
        for (int n = 0; n < 100; ++n)
            symbols += "Taal " + QByteArray(500, 't') + "\n\xe9\n" + QByteArray(1, char('a' + n % 25)) + "\n";
        const QString symbolFile = SymbolFilePath();
        const auto restore = [&] {
            writeConfig(settings);
            Program::writeFile(QDir(TestEnvironment::rootPath()).relativeFilePath(symbolFile), symbols);
        };

        // One exit without a kill: what the exit writes, and how long it takes.
        restore();
        std::unique_ptr<QProcess> program = FreshStart::startAndWait();
        QVERIFY(program);
        QElapsedTimer exitTime;
        exitTime.start();
        program->write("exit\n");
        QVERIFY(program->waitForFinished(30000));
        const qint64 exitMicroseconds = exitTime.nsecsElapsed() / 1000;
        const QByteArray newSettings = readConfig();
        const QByteArray newSymbols = Program::readFile(symbolFile);
        QVERIFY(newSettings != settings && newSettings.contains("\nWindowState="));
        QVERIFY(newSymbols != symbols && newSymbols.startsWith("Wordfolio Symbol File\r\n 100 \r\n"));

        constexpr int trials = 30;
        int settingsOld = 0, settingsNew = 0, symbolsOld = 0, symbolsNew = 0, leftovers = 0;
        for (int trial = 0; trial < trials; ++trial) {
            restore();
            program = FreshStart::startAndWait();
            QVERIFY(program);
            const qint64 pid = program->processId();
            const auto delay = QRandomGenerator::global()->bounded(int(exitMicroseconds * 3 / 2) + 1);
            program->write("exit\n");
            program->waitForBytesWritten(1000);
            QThread::usleep(ulong(delay));
            ::kill(pid_t(pid), SIGKILL);
            program->waitForFinished(30000);

            const QByteArray nowSettings = readConfig();
            const QByteArray nowSymbols = Program::readFile(symbolFile);
            QVERIFY2(nowSettings == settings || nowSettings == newSettings, "the settings file is damaged");
            QVERIFY2(nowSymbols == symbols || nowSymbols == newSymbols, "the symbol file is damaged");
            (nowSettings == settings ? settingsOld : settingsNew)++;
            (nowSymbols == symbols ? symbolsOld : symbolsNew)++;
            for (const QString &folder : {QFileInfo(TestEnvironment::configFilePath()).absolutePath(),
                                          QFileInfo(symbolFile).absolutePath()}) {
                const QStringList files = QDir(folder).entryList({QStringLiteral("Wordfolio.conf.*"),
                                                                  QStringLiteral("symbols.sbl.*")},
                                                                 QDir::Files | QDir::Hidden);
                leftovers += int(files.size());
                for (const QString &file : files)
                    QFile::remove(QDir(folder).filePath(file));
            }
        }
        qInfo("kill -9 during the exit (%lld us), %d trials: settings %d old, %d new; symbols %d old, %d new; "
              "%d temporary files left",
              exitMicroseconds, trials, settingsOld, settingsNew, symbolsOld, symbolsNew, leftovers);
    }

    void deleteAllRemovesEveryKey()
    {
        Settings::UserName.write(QStringLiteral("teacher"));
        Settings::RecentFile(0).write(QStringLiteral("a.vcb"));
        SettingsStore::deleteAll();
        QVERIFY(!Settings::UserName.isStored());
        QVERIFY(!Settings::RecentFile(0).isStored());
        SettingsStore::reload();
        QVERIFY(SettingsStore::storedKeys().isEmpty());
    }
};

WORDFOLIO_TEST(SettingsTest);
#include "SettingsTest.moc"
