// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/ui/frmDictionary.h"
#include "document/DictionaryModel.h"
#include "document/ui/WordBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/DesktopOpener.h"
#include "document/AppState.h"
#include "texts/InterfaceLanguage.h"
#include "selftest/ui/frmTest.h"
#include "selftest/ui/frmTestOptions.h"
#include "shell/ui/TestCommands.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmSelectFile.h"
#include "shell/ui/frmToolbars.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace {

// The pages handed to the viewer, relative to the program folder; each must exist there.
QStringList openedPages()
{
    QStringList pages;
    const QDir program(TestEnvironment::programFolder());
    for (const QUrl &url : DesktopOpener::recordedUrls()) {
        if (!url.isLocalFile() || !QFile::exists(url.toLocalFile()))
            return {QStringLiteral("not a staged page: ") + url.toString()};
        pages << program.relativeFilePath(url.toLocalFile());
    }
    return pages;
}

} // namespace

class HelpCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
        TestEnvironment::stageHelpPages();
    }

    void frameOpensTheStartPageAndTheAboutBox()
    {
        frmMain *main = Program::start();
        QVERIFY(main);
        MessageBox::clearShown();
        DesktopOpener::clearRecordedUrls();
        Program::trigger(QStringLiteral("mnuHelpTopics"));
        QCOMPARE(main->action(MenuEntry::HelpTopics)->shortcut(), QKeySequence(Qt::Key_F1));
        setInterfaceLanguage(1);
        main->toolbarButton(0, 13)->trigger();
        QCOMPARE(openedPages(), (QStringList{QStringLiteral("Help0/index.htm"), QStringLiteral("Help1/index.htm")}));

        // The dictionary window's help link.
        DesktopOpener::clearRecordedUrls();
        frmDictionary *dictionary = Program::activeDictionary();
        QVERIFY(dictionary);
        auto *link = dictionary->findChild<QLabel *>(QStringLiteral("lblUitleg"));
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(openedPages(), QStringList{QStringLiteral("Help1/woordentoevoegen.htm")});

        QString about;
        Dialogs::whenModal([&about](QWidget *modal) {
            about = modal->objectName() + u'|' + modal->windowTitle();
            modal->close();
        });
        Program::trigger(QStringLiteral("mnuAbout"));
        QCOMPARE(about, QStringLiteral("frmAbout|Over Wordfolio"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // From the keyboard: F1 in a dictionary window opens the window's own page (elsewhere in
    // the frame the start page), and the help link is reached with Tab and opened with Enter or
    // Space, without adding an entry.
    void dictionaryHelpFromTheKeyboard()
    {
        frmMain *main = Program::start();
        main->show();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        frmDictionary *dictionary = Program::activeDictionary();
        DesktopOpener::clearRecordedUrls();
        dictionary->wordBox(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(openedPages(), QStringList{QStringLiteral("Help0/woordentoevoegen.htm")});

        auto *link = dictionary->findChild<QLabel *>(QStringLiteral("lblUitleg"));
        QVERIFY(link->focusPolicy() & Qt::TabFocus);
        for (int i = 0; i < 30 && QApplication::focusWidget() != link; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        const int entries = dictionary->model()->entryCount();
        DesktopOpener::clearRecordedUrls();
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        QCOMPARE(openedPages(), (QStringList{QStringLiteral("Help0/woordentoevoegen.htm"),
                                             QStringLiteral("Help0/woordentoevoegen.htm")}));
        QCOMPARE(dictionary->model()->entryCount(), entries);

        DesktopOpener::clearRecordedUrls();
        main->toolbar(0)->setFocus();
        QTest::keyClick(main, Qt::Key_F1);
        QCOMPARE(openedPages(), QStringList{QStringLiteral("Help0/index.htm")});
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void dialogsOpenTheirPagesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("English") << 0 << "Help0/";
        QTest::newRow("Dutch") << 1 << "Help1/";
    }

    // The options dialog opens the page of the tab on top; the start-up, toolbars, test options
    // dialogs and the test window their own page.
    void dialogsOpenTheirPagesInTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, folder);
        setInterfaceLanguage(language);
        QStringList pages;
        {
            frmOptions options;
            auto *tabs = options.findChild<QTabWidget *>(QStringLiteral("Tab1"));
            auto *help = options.findChild<QPushButton *>(QStringLiteral("cmdHelp"));
            QVERIFY(tabs && help);
            QCOMPARE(tabs->count(), 7);
            const QStringList expected{QStringLiteral("tabbladbeeld.htm"),  QStringLiteral("plaatjes.htm"),
                                       QStringLiteral("programmataal.htm"), QStringLiteral("gebruikersinfo.htm"),
                                       QStringLiteral("geluiden.htm"),      QStringLiteral("uitlegoversymbolen.htm"),
                                       QStringLiteral("leren.htm")};
            for (int tab = tabs->count() - 1; tab >= 0; --tab) {
                tabs->setCurrentIndex(tab);
                help->click();
                pages << folder + expected.at(tab);
            }
        }
        frmSelectFile start({});
        start.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click();
        QToolBar mainBar;
        QToolBar editBar;
        frmToolbars toolbars(&mainBar, &editBar);
        toolbars.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click();
        pages << folder + QStringLiteral("startvenster.htm") << folder + QStringLiteral("optieswerkbalken.htm");

        QCOMPARE(openedPages(), pages);

        // The test options and the test window, over the frame's own host of a dictionary.
        frmMain *main = Program::start();
        QVERIFY(main && Program::activeDictionary());
        setInterfaceLanguage(language);
        DesktopOpener::clearRecordedUrls();
        TestCommands::DictionaryTestHost host(*main, *Program::activeDictionary());
        const QStringList languages{QStringLiteral("English"), QStringLiteral("Dutch")};
        frmTestOptions testOptions(host, languages);
        testOptions.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click();
        frmTest test(host, languages, {{QStringLiteral("1"), QStringLiteral("dog"), QStringLiteral("hond")}},
                     QStringLiteral("Page"));
        test.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click();
        QCOMPARE(openedPages(), (QStringList{folder + QStringLiteral("overhooropties.htm"),
                                             folder + QStringLiteral("overhoren.htm")}));
        QVERIFY(MessageBox::shown().isEmpty());
    }
};

WORDFOLIO_TEST(HelpCommandsTest);
#include "HelpCommandsTest.moc"
