// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "texts/InterfaceLanguage.h"

#include "document/AppState.h"
#include "platform/ProgramLauncher.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/frmTip.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

void writeTips(const QString &name, const QByteArray &bytes)
{
    Program::writeFile(QDir(TestEnvironment::programFolder()).filePath(name), bytes);
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class StartupWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
        RandomSource::instance().seed(3);
    }

    void splashInBothLanguages()
    {
        frmSplash splash;
        QCOMPARE(splash.statusText(), u"Loading..."_s);
        QCOMPARE(splash.versionText(), u"Version: 2.0.270 "_s);
        QCOMPARE(splash.cursor().shape(), Qt::WaitCursor);
        splash.showNow();
        QVERIFY(splash.isVisible());

        setInterfaceLanguage(1);
        splash.SetAPL();
        QCOMPARE(splash.statusText(), u"Bezig met laden..."_s);
        QCOMPARE(splash.versionText(), u"Versie: 2.0.270 "_s);
    }

    void nextTipIsAnotherTip()
    {
        writeTips(u"tips0.txt"_s, "first\r\nsecond\r\n\r\nfourth\r\n");
        frmTip tip;
        QCOMPARE(tip.windowTitle(), u"Tip of the day"_s);
        QCOMPARE(tip.tips().size(), 4);
        QString shown = tip.tipText();
        QVERIFY(tip.tips().contains(shown));
        QSet<int> seen{tip.currentTip()};
        for (int i = 0; i < 40; ++i) {
            const int before = tip.currentTip();
            button(&tip, "cmdNextTip")->click();
            QVERIFY(tip.currentTip() != before);
            QCOMPARE(tip.tipText(), tip.tips().at(tip.currentTip()));
            seen.insert(tip.currentTip());
        }
        QCOMPARE(seen.size(), 4); // the empty third line is a tip as well
    }

    // A screen reader reads the tip; a tip of 5 MB on one line (a damaged file) leaves the
    // dialog at its size, its start wrapping and scrolling inside it.
    void tipIsReadOutAndALongOneScrolls()
    {
        writeTips(u"tips0.txt"_s, "A short tip.");
        QSize normal;
        {
            frmTip tip;
            tip.show();
            normal = tip.size();
            QCOMPARE(tip.findChild<QLabel *>(u"lblTipText"_s)->accessibleName(), u"A short tip."_s);
        }
        QByteArray huge;
        while (huge.size() < 5 * 1024 * 1024)
            huge += "Wordfolio keeps every word of a long tip. ";
        writeTips(u"tips0.txt"_s, huge);
        frmTip tip;
        tip.show();
        QCOMPARE(tip.size(), normal);
        QVERIFY(tip.tipText().startsWith(u"Wordfolio keeps every word"_s));
        auto *scroll = tip.findChild<QScrollArea *>(u"scrTipText"_s);
        QVERIFY(scroll && scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }

    void oneTipEmptyFileAndMissingFile()
    {
        writeTips(u"tips0.txt"_s, "the only one");
        {
            frmTip tip;
            button(&tip, "cmdNextTip")->click();
            QCOMPARE(tip.tipText(), u"the only one"_s);
        }
        writeTips(u"tips0.txt"_s, QByteArray());
        {
            frmTip tip;
            button(&tip, "cmdNextTip")->click();
            QCOMPARE(tip.tipText(), QString());
        }
        QFile::remove(QDir(TestEnvironment::programFolder()).filePath(u"tips0.txt"_s));
        {
            frmTip tip;
            QCOMPARE(tip.tipText(), u"That the tips0.txt file was not found? \nReinstall the application."_s);
            button(&tip, "cmdNextTip")->click();
            QVERIFY(tip.tipText().startsWith(u"That the tips0.txt"_s));
        }
        // Dutch reads its own file, and says so in Dutch when it is missing.
        writeTips(u"tips0.txt"_s, "English\r\n");
        setInterfaceLanguage(1);
        {
            frmTip tip;
            QCOMPARE(tip.windowTitle(), u"Tip van de dag"_s);
            QCOMPARE(tip.tipText(), u"Dat het bestand tips1.txt niet gevonden kon worden? \nInstalleer het programma opnieuw."_s);
        }
        writeTips(u"tips1.txt"_s, "Nederlands\r\n");
        frmTip tip;
        QCOMPARE(tip.tipText(), u"Nederlands"_s);
    }

    void showAtStartupIsStoredAtOnce()
    {
        writeTips(u"tips0.txt"_s, "tip\r\n");
        frmTip tip;
        auto *show = tip.findChild<QCheckBox *>(u"chkLoadTipsAtStartup"_s);
        QVERIFY(show->isChecked());
        QVERIFY(!Settings::ShowTips.isStored()); // opening writes nothing
        show->click();
        QCOMPARE(Settings::ShowTips.text(), u"0"_s);
        show->click();
        QCOMPARE(Settings::ShowTips.text(), u"1"_s);

        Settings::ShowTips.write(u"0"_s);
        frmTip again;
        QVERIFY(!again.findChild<QCheckBox *>(u"chkLoadTipsAtStartup"_s)->isChecked());
    }

    void tourStaysOpenEscapeCloses()
    {
        writeTips(u"tips0.txt"_s, "tip\r\n");
        frmTip tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        button(&tip, "cmdTour")->click();
        QCOMPARE(ProgramLauncher::recordedLaunches().size(), 1);
        QCOMPARE(ProgramLauncher::recordedLaunches().first().program,
                 TestEnvironment::programFolder() + u"/Tour/Tour"_s);
        QVERIFY(tip.isVisible());
        QTest::keyClick(&tip, Qt::Key_Escape);
        QVERIFY(!tip.isVisible());

        tip.show();
        QTest::keyClick(&tip, Qt::Key_Return); // OK is the default button
        QVERIFY(!tip.isVisible());
        QCOMPARE(tip.result(), int(QDialog::Accepted));
    }
};

WORDFOLIO_TEST(StartupWindowsTest);
#include "StartupWindowsTest.moc"
