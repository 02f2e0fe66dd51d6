#include "Dialogs.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "desktop/FileTypeRegistry.h"
#include "platform/ProgramLauncher.h"
#include "platform/Settings.h"
#include "platform/ui/MessageBox.h"
#include "desktop/PlugIns.h"
#include "shell/ui/frmMain.h"
#include "Program.h"
#include "desktop/ui/Associate.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
                                                          QLatin1String(FileTypeRegistry::DesktopId)),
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
        Settings::PlugInName(1).write(QStringLiteral("Games"));
        Settings::PlugInPath(1).write(QStringLiteral("\"/opt/word games/games\""));
        Settings::PlugInName(3).write(QStringLiteral("After a gap"));
        frmMain *main = Program::start();
        QVERIFY(main);
        QVERIFY(main->menu(Menu::PlugIns)->menuAction()->isVisible());
        QStringList captions;
        for (QAction *entry : main->menu(Menu::PlugIns)->actions())
            captions.append(entry->text());
        QCOMPARE(captions, (QStringList{"&Flash cards", "&Games"}));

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
