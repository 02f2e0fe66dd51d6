// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "desktop/FileTypeRegistry.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramLauncher.h"
#include "platform/Settings.h"
#include "platform/ui/MessageBox.h"
#include "desktop/PlugIns.h"
#include "shell/ui/frmMain.h"
#include "Program.h"
#include "desktop/ui/AppIcons.h"
#include "desktop/ui/Associate.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

QString dataHome()
{
    return TestEnvironment::rootPath() + QStringLiteral("/data");
}

QString mimeappsPath()
{
    return TestEnvironment::rootPath() + QStringLiteral("/config/mimeapps.list");
}

// Runs a validator of the desktop's own tools on a file when the tool is installed.
void validateWith(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0 && process.readAllStandardOutput().trimmed().isEmpty(),
             qPrintable(tool + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError())));
}

QString systemData()
{
    return TestEnvironment::rootPath() + QStringLiteral("/system-data");
}

// What the package installs below /usr/share, here below the test's $XDG_DATA_DIRS: the entry
// (Exec=wordfolio %f), the MIME package and one icon.
void installSystemCopy()
{
    Program::writeFile(systemData() + QStringLiteral("/applications/") + QLatin1String(FileTypeRegistry::DesktopId),
                       FileTypeRegistry::installedDesktopEntry());
    Program::writeFile(systemData() + QStringLiteral("/mime/packages/") + QLatin1String(FileTypeRegistry::PackageName),
                       FileTypeRegistry::mimePackage());
    Program::writeFile(systemData() + QStringLiteral("/icons/hicolor/48x48/apps/wordfolio.png"), "png");
}

// A stand-in Dictionary that writes its arguments, one a line, into $WORDFOLIO_TEST_RECORD.
QString writeRecordingProgram(const QString &folder)
{
    const QString path = folder + QStringLiteral("/Dictionary");
    Program::writeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$WORDFOLIO_TEST_RECORD\"\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

// Puts folder first on the PATH while it lives.
class PathGuard
{
public:
    explicit PathGuard(const QString &folder)
        : m_old(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + ':' + m_old);
    }
    ~PathGuard() { qputenv("PATH", m_old); }
    PathGuard(const PathGuard &) = delete;
    PathGuard &operator=(const PathGuard &) = delete;

private:
    QByteArray m_old;
};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

class DesktopIntegrationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
        TestEnvironment::setFileTypeAssociated(false);
    }

    // The program icon, drawn size by size as asked, gives the pictures an icon holding every
    // size at once gives: the same sizes, and for any size and mode the same pixels.
    void programIconDrawsTheSizesAsked()
    {
        QIcon whole;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            whole.addPixmap(QPixmap::fromImage(AppIcons::programImage(size)));
        const QIcon icon = AppIcons::programIcon();
        QCOMPARE(icon.availableSizes(), whole.availableSizes());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (int size : {16, 20, 24, 100, 256, 512}) {
                const QSize asked(size, size);
                QCOMPARE(icon.actualSize(asked, mode), whole.actualSize(asked, mode));
                QCOMPARE(icon.pixmap(asked, mode).toImage(), whole.pixmap(asked, mode).toImage());
            }
        }
    }

    void execLineQuotesThePath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/lib/wordfolio/Dictionary" << "/usr/lib/wordfolio/Dictionary %f";
        QTest::newRow("percent sign only") << "/opt/100%/Dictionary" << "/opt/100%%/Dictionary %f";
        QTest::newRow("blanks and accents") << "/home/anna/Mijn Wörter/Dictionary"
                                            << "\"/home/anna/Mijn Wörter/Dictionary\" %f";
        QTest::newRow("reserved characters") << "/opt/a\"b$c`d\\e%f/Dictionary"
                                             << "\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e%%f/Dictionary\" %f";
    }

    void execLineQuotesThePath()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(FileTypeRegistry::execLine(program), exec);
        QVERIFY(FileTypeRegistry::desktopEntry(program).contains(QByteArray("\nExec=" + exec.toUtf8() + '\n')));
        QVERIFY(FileTypeRegistry::desktopEntry(QStringLiteral("/a\nb/Dictionary")).isEmpty());
        // Read back as the desktop reads an entry: the same program.
        const QByteArray entry = FileTypeRegistry::desktopEntry(program);
        const qsizetype at = entry.indexOf("\nExec=") + 6;
        QCOMPARE(FileTypeRegistry::execProgram(QString::fromUtf8(entry.mid(at, entry.indexOf('\n', at) - at))), program);
    }

    void mimeappsKeepsEveryOtherLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray ours = "application/x-wordfolio-dictionary=wordfolio-dictionary.desktop;";
        QTest::newRow("no file") << QByteArray()
                                 << "[Default Applications]\n" + ours + "\n\n[Added Associations]\n" + ours + "\n";
        QTest::newRow("other entries")
            << QByteArray("# mine\n[Default Applications]\ntext/plain=gedit.desktop;\n\n[Removed Associations]\n"
                          "image/png=gimp.desktop;\n")
            << "# mine\n[Default Applications]\ntext/plain=gedit.desktop;\n" + ours
                   + "\n\n[Removed Associations]\nimage/png=gimp.desktop;\n\n[Added Associations]\n" + ours + "\n";
        QTest::newRow("replaces our old default, keeps added ones")
            << QByteArray("[Added Associations]\napplication/x-wordfolio-dictionary=other.desktop;\n"
                          "[Default Applications]\napplication/x-wordfolio-dictionary=other.desktop;\n")
            << "[Added Associations]\napplication/x-wordfolio-dictionary=wordfolio-dictionary.desktop;other.desktop;\n"
                   "[Default Applications]\n" + ours + "\n";
    }

    void mimeappsKeepsEveryOtherLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QCOMPARE(FileTypeRegistry::withDefaultApplication(before, QLatin1String(FileTypeRegistry::MimeType),
                                                          QLatin1String(FileTypeRegistry::UserDesktopId)),
                 after);
    }

    void associatingWritesValidFilesTheCheckThenFinds()
    {
        Program::writeFile(mimeappsPath(), "[Default Applications]\ntext/plain=gedit.desktop;\n");
        QVERIFY(!IsFileTypeAssociated());
        QVERIFY(AssociateFileType());
        QVERIFY(IsFileTypeAssociated());
        QCOMPARE(FileTypeRegistry::mimeTypeForFileName(QStringLiteral("Frans les 3.VCB")),
                 QStringLiteral("application/x-wordfolio-dictionary"));
        QVERIFY(Program::readFile(mimeappsPath()).startsWith("[Default Applications]\ntext/plain=gedit.desktop;\n"));

        const QString desktop = dataHome() + QStringLiteral("/applications/wordfolio-dictionary.desktop");
        const QByteArray exec =
            "\nExec=" + FileTypeRegistry::execLine(TestEnvironment::programFolder() + "/Dictionary").toUtf8() + '\n';
        QVERIFY(Program::readFile(desktop).contains(exec));
        validateWith(QStringLiteral("desktop-file-validate"), {desktop});
        validateWith(QStringLiteral("xmllint"),
                     {QStringLiteral("--noout"), dataHome() + QStringLiteral("/mime/packages/wordfolio-dictionary.xml")});
        for (const char *icon : {"apps/wordfolio.png", "mimetypes/application-x-wordfolio-dictionary.png"}) {
            QImage image(dataHome() + QStringLiteral("/icons/hicolor/48x48/") + QLatin1String(icon));
            QCOMPARE(image.size(), QSize(48, 48));
        }
    }

    void theCheckNeedsOurTypeAndOurDefault()
    {
        QVERIFY(AssociateFileType());
        // Another program as the default: not associated.
        Program::writeFile(dataHome() + QStringLiteral("/applications/other.desktop"), "[Desktop Entry]\nType=Application\n");
        Program::writeFile(mimeappsPath(), "[Default Applications]\napplication/x-wordfolio-dictionary=other.desktop;\n");
        QVERIFY(!IsFileTypeAssociated());
        // Our default, but a default that names a desktop entry that no longer exists is skipped.
        Program::writeFile(mimeappsPath(), "[Default Applications]\napplication/x-wordfolio-dictionary=gone.desktop;"
                                 "wordfolio-dictionary.desktop;\n");
        QVERIFY(IsFileTypeAssociated());
        // Without the type's package *.vcb is no dictionary at all.
        QVERIFY(QFile::remove(dataHome() + QStringLiteral("/mime/packages/wordfolio-dictionary.xml")));
        QVERIFY(!IsFileTypeAssociated());
    }

    void theSystemInstallIsEnough_data()
    {
        QTest::addColumn<QString>("file"); // below the test's root
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("associated");
        const QByteArray ours = "application/x-wordfolio-dictionary=io.github.wordfolio.Wordfolio.desktop;\n";
        // How Debian's packages name it: update-desktop-database's cache of the MimeType keys.
        QTest::newRow("mimeinfo.cache") << "system-data/applications/mimeinfo.cache" << "[MIME Cache]\n" + ours << true;
        QTest::newRow("an entry of the cache that is gone is skipped")
            << "system-data/applications/mimeinfo.cache"
            << QByteArray("[MIME Cache]\napplication/x-wordfolio-dictionary=gone.desktop;io.github.wordfolio.Wordfolio.desktop;\n")
            << true;
        QTest::newRow("a system mimeapps.list default") << "system-config/mimeapps.list"
                                                        << "[Default Applications]\n" + ours << true;
        QTest::newRow("no cache: the entry's own MimeType") << "system-data/applications/other.txt" << QByteArray() << true;
        QTest::newRow("the user removed the association")
            << "config/mimeapps.list" << "[Removed Associations]\n" + ours << false;
        QTest::newRow("the user chose another program")
            << "config/mimeapps.list"
            << QByteArray("[Default Applications]\napplication/x-wordfolio-dictionary=other.desktop;\n") << false;
    }

    void theSystemInstallIsEnough()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(bool, associated);
        installSystemCopy();
        Program::writeFile(systemData() + QStringLiteral("/applications/other.desktop"),
                           "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n");
        Program::writeFile(TestEnvironment::rootPath() + u'/' + file, text);
        QCOMPARE(IsFileTypeAssociated(), associated);
        QVERIFY(entriesOf(dataHome()).isEmpty()); // the check itself writes nothing
    }

    void yesForAnInstalledCopySetsOnlyTheDefault()
    {
        // The installed copy: its entry starts "wordfolio" from the PATH, a link to this program.
        installSystemCopy();
        const QString program = writeRecordingProgram(TestEnvironment::programFolder());
        const QString bin = TestEnvironment::rootPath() + QStringLiteral("/bin");
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::link(program, bin + QStringLiteral("/wordfolio")));
        const PathGuard path(bin);
        Program::writeFile(systemData() + QStringLiteral("/applications/other.desktop"),
                           "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n");
        Program::writeFile(mimeappsPath(), "[Default Applications]\napplication/x-wordfolio-dictionary=other.desktop;\n");
        QVERIFY(!IsFileTypeAssociated());

        QVERIFY(AssociateFileType());
        QVERIFY(IsFileTypeAssociated());
        QCOMPARE(FileTypeRegistry::defaultApplication(QLatin1String(FileTypeRegistry::MimeType)),
                 QLatin1String(FileTypeRegistry::DesktopId));
        // No per-user copy of anything the system has: nothing below $XDG_DATA_HOME.
        QCOMPARE(entriesOf(dataHome()), QStringList());
        QVERIFY(ProgramLauncher::recordedLaunches().isEmpty()); // no cache to rebuild

        // The package removed: the default names an entry that is gone, and no per-user entry is
        // left to start a program that is gone too.
        QVERIFY(QDir(systemData()).removeRecursively());
        QVERIFY(!IsFileTypeAssociated());
        QVERIFY(FileTypeRegistry::defaultApplication(QLatin1String(FileTypeRegistry::MimeType)).isEmpty());
    }

    void aCopyOutsideTheSystemAddsOnlyWhatTheSystemLacks()
    {
        // The system's entry starts another copy (nothing named wordfolio on this PATH).
        installSystemCopy();
        QVERIFY(AssociateFileType());
        QVERIFY(IsFileTypeAssociated());
        QCOMPARE(FileTypeRegistry::defaultApplication(QLatin1String(FileTypeRegistry::MimeType)),
                 QLatin1String(FileTypeRegistry::UserDesktopId));
        QCOMPARE(entriesOf(dataHome() + QStringLiteral("/applications")),
                 QStringList{QLatin1String(FileTypeRegistry::UserDesktopId)});
        QVERIFY(!QFileInfo::exists(dataHome() + QStringLiteral("/mime")));
        QVERIFY(!QFileInfo::exists(dataHome() + QStringLiteral("/icons/hicolor/48x48/apps/wordfolio.png")));
        QVERIFY(QFileInfo::exists(dataHome() + QStringLiteral("/icons/hicolor/48x48/mimetypes/application-x-wordfolio-dictionary.png")));
        QVERIFY(QFileInfo::exists(dataHome() + QStringLiteral("/icons/hicolor/16x16/apps/wordfolio.png")));
        // Only the entry was written, so only the desktop database is rebuilt.
        QCOMPARE(ProgramLauncher::recordedLaunches().size(), QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty() ? 0 : 1);
    }

    void xdgOpenAndGioOpenFromAnyFolderName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("blank") << "Mijn programma";
        QTest::newRow("double quote") << "a\"b";
        QTest::newRow("percent sign") << "100%";
        QTest::newRow("all of them and an accent") << "Wör ter \"100%\" $HOME";
    }

    void xdgOpenAndGioOpenFromAnyFolderName()
    {
        QFETCH(QString, folder);
        const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (xdgOpen.isEmpty() || gio.isEmpty() || mimeTool.isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("mimetype")).isEmpty())
            QSKIP("needs xdg-open and mimetype (xdg-utils, libfile-mimeinfo-perl), gio and update-mime-database");

        const QString programFolder = TestEnvironment::rootPath() + u'/' + folder;
        QVERIFY(QDir().mkpath(programFolder));
        writeRecordingProgram(programFolder);
        ProgramFolder::setOverride(programFolder);
        const bool associated = AssociateFileType();
        ProgramFolder::setOverride(TestEnvironment::programFolder());
        QVERIFY(associated);
        const QString entry = dataHome() + QStringLiteral("/applications/") + QLatin1String(FileTypeRegistry::UserDesktopId);
        validateWith(QStringLiteral("desktop-file-validate"), {entry});
        QProcess mime;
        mime.start(mimeTool, {dataHome() + QStringLiteral("/mime")});
        QVERIFY(mime.waitForFinished(30000));

        const QString dictionary = Program::writeFile(QStringLiteral("my words.vcb"), "[Wordfolio File]\r\n");
        const QString record = TestEnvironment::rootPath() + QStringLiteral("/opened-with.txt");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WORDFOLIO_TEST_RECORD"), record);
        // The generic xdg-open: a display, but no desktop it knows by name.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            environment.remove(QLatin1String(name));
        for (const QString &opener : {xdgOpen, gio}) {
            QFile::remove(record);
            QProcess open;
            open.setProcessEnvironment(environment);
            open.start(opener, opener == gio ? QStringList{QStringLiteral("open"), dictionary} : QStringList{dictionary});
            QVERIFY(open.waitForFinished(30000));
            QVERIFY2(open.exitCode() == 0, qPrintable(opener + u' ' + QString::fromLocal8Bit(open.readAllStandardError())));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(record).size() > 0, 10000);
            QCOMPARE(QString::fromUtf8(Program::readFile(record)), dictionary + u'\n');
        }
    }

    void theQuestionAndItsAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("keepChecking");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("associated");
        QTest::newRow("yes") << "cmdYes" << true << "1" << true;
        QTest::newRow("no, ask again") << "cmdNo" << true << "1" << false;
        QTest::newRow("no, never ask") << "cmdNo" << false << "0" << false;
        QTest::newRow("escape is no") << "Escape" << false << "0" << false;
        QTest::newRow("close box writes nothing") << "close" << false << "" << false;
    }

    void theQuestionAndItsAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, keepChecking);
        QFETCH(QString, stored);
        QFETCH(bool, associated);
        bool shown = false;
        Dialogs::whenModal([&](QWidget *dialog) {
            shown = dialog->objectName() == QStringLiteral("frmAssociate")
                    && dialog->windowTitle() == QStringLiteral("Associate extension");
            dialog->findChild<QCheckBox *>(QStringLiteral("chkDontAsk"))->setChecked(keepChecking);
            if (answer == QStringLiteral("Escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else if (answer == QStringLiteral("close"))
                dialog->close();
            else
                dialog->findChild<QPushButton *>(answer)->click();
        });
        CheckAssociation();
        QVERIFY(shown);
        QCOMPARE(Settings::CheckExtension.isStored() ? Settings::CheckExtension.text() : QString(), stored);
        QCOMPARE(IsFileTypeAssociated(), associated);

        // Once associated, the next check asks nothing.
        if (associated) {
            CheckAssociation();
            QVERIFY(MessageBox::shown().isEmpty());
        }
    }

    void startUpAsksOnlyWhenCheckingAndNotAssociated_data()
    {
        QTest::addColumn<QString>("checkExtension"); // "" for nothing stored
        QTest::addColumn<bool>("associated");
        QTest::addColumn<bool>("asked");
        QTest::newRow("first start") << "" << false << true;
        QTest::newRow("checking") << "1" << false << true;
        QTest::newRow("not checking") << "0" << false << false;
        QTest::newRow("associated") << "1" << true << false;
    }

    void startUpAsksOnlyWhenCheckingAndNotAssociated()
    {
        QFETCH(QString, checkExtension);
        QFETCH(bool, associated);
        QFETCH(bool, asked);
        if (!checkExtension.isEmpty())
            Settings::CheckExtension.write(checkExtension);
        TestEnvironment::setFileTypeAssociated(associated);
        QString seen;
        Dialogs::whenModal([&seen](QWidget *dialog) {
            seen = dialog->objectName();
            if (auto *no = dialog->findChild<QPushButton *>(QStringLiteral("cmdNo")))
                no->click();
            else
                static_cast<QDialog *>(dialog)->reject();
        });
        QVERIFY(Program::start());
        if (seen.isEmpty()) {
            // Nothing was asked: hand the waiting driver a dialog of our own.
            QDialog probe;
            probe.setObjectName(QStringLiteral("probe"));
            probe.exec();
        }
        QCOMPARE(seen, asked ? QStringLiteral("frmAssociate") : QStringLiteral("probe"));
        QVERIFY(MainWindow()->isVisible());
    }

    void plugInsMenu()
    {
        TestEnvironment::setFileTypeAssociated(true);
        Settings::PlugInName(0).write(QStringLiteral("Flash cards"));
        Settings::PlugInPath(0).write(QStringLiteral("/opt/cards/cards --big"));
        Settings::PlugInName(1).write(QStringLiteral("Tom & Jerry"));
        Settings::PlugInPath(1).write(QStringLiteral("\"/opt/word games/games\""));
        Settings::PlugInName(3).write(QStringLiteral("After a gap"));
        frmMain *main = Program::start();
        QVERIFY(main);
        QVERIFY(main->menu(Menu::PlugIns)->menuAction()->isVisible());
        QStringList captions;
        for (QAction *entry : main->menu(Menu::PlugIns)->actions())
            captions.append(entry->text());
        // An ampersand in a name shows as written ("Tom & Jerry", not "Tom _Jerry").
        QCOMPARE(captions, (QStringList{"&Flash cards", "&Tom && Jerry"}));

        Program::trigger(QStringLiteral("mnuPlugIn_1"));
        QCOMPARE(ProgramLauncher::recordedLaunches().size(), 1);
        QCOMPARE(ProgramLauncher::recordedLaunches().first().program, QStringLiteral("/opt/word games/games"));
        QVERIFY(ProgramLauncher::recordedLaunches().first().arguments.isEmpty());
        QVERIFY(MessageBox::shown().isEmpty());

        ProgramLauncher::setRecording(true, false); // the program cannot be started
        Program::trigger(QStringLiteral("mnuPlugIn_0"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text,
                 QStringLiteral("The PlugIn could not be found, or is damaged. Please reinstall the PlugIn.\r\n\r\n"
                                "Flash cards"));
        ProgramLauncher::setRecording(true);
    }

    void noPlugInsNoMenu()
    {
        TestEnvironment::setFileTypeAssociated(true);
        frmMain *main = Program::start();
        QVERIFY(main);
        QVERIFY(!main->menu(Menu::PlugIns)->menuAction()->isVisible());
    }

    void plugInsEndAtTheFirstEmptyName_data()
    {
        QTest::addColumn<QStringList>("names"); // index n: PlugInName<n>, "" for none
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("only 0") << QStringList{"Flashcards"} << QStringList{"Flashcards"};
        QTest::newRow("0 and 2") << QStringList{"A", "", "C"} << QStringList{"A"};
        QTest::newRow("only 1") << QStringList{"", "B"} << QStringList();
    }

    void plugInsEndAtTheFirstEmptyName()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, listed);
        for (int n = 0; n < names.size(); ++n) {
            if (!names[n].isEmpty()) {
                Settings::PlugInName(n).write(names[n]);
                Settings::PlugInPath(n).write(QStringLiteral("/bin/true"));
            }
        }
        QStringList found;
        for (const PlugIn &plugIn : ReadPlugIns())
            found.append(plugIn.name);
        QCOMPARE(found, listed);
    }

    void aPlugInStartsAsOneProgramWithoutAShell()
    {
        const QString out = TestEnvironment::rootPath() + QStringLiteral("/args.txt");
        const QString marker = TestEnvironment::rootPath() + QStringLiteral("/second-command-ran");
        const QString line = QStringLiteral("\"" WORDFOLIO_ARG_RECORDER "\" \"%1\" \"two words\" ; touch \"%2\" "
                                            "\"$(touch %2)\" a|b")
                                 .arg(out, marker);

        // What is handed to the launcher: the program and its arguments, nothing split by ";".
        QVERIFY(StartPlugIn(line));
        QCOMPARE(ProgramLauncher::recordedLaunches().size(), 1);
        QCOMPARE(ProgramLauncher::recordedLaunches().first().program, QStringLiteral(WORDFOLIO_ARG_RECORDER));

        // And for real: the recorder receives exactly those arguments, and no second command runs.
        ProgramLauncher::setRecording(false);
        QVERIFY(StartPlugIn(line));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
        QTest::qWait(50);
        QCOMPARE(Program::readFile(out), QByteArray("two words\n;\ntouch\n") + QFile::encodeName(marker)
                                   + "\n$(touch " + QFile::encodeName(marker) + ")\na|b\n");
        QVERIFY(!QFileInfo::exists(marker));

        QVERIFY(!StartPlugIn(QString()));
        QVERIFY(!StartPlugIn(TestEnvironment::rootPath() + QStringLiteral("/no such program")));
        ProgramLauncher::setRecording(true);
    }
};

WORDFOLIO_TEST(DesktopIntegrationTest);
#include "DesktopIntegrationTest.moc"
