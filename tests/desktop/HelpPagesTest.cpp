// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "desktop/HelpPages.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "desktop/ui/HelpViewer.h"
#include "texts/InterfaceLanguage.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString PageRoot = TestEnvironment::programDataFolder();

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class HelpPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void everyTopicHasItsPage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << "Help0" << "en";
        QTest::newRow("Dutch") << "Help1" << "nl";
    }

    void everyTopicHasItsPage()
    {
        QFETCH(QString, folder);
        QFETCH(QString, lang);
        const QDir dir(PageRoot + u'/' + folder);
        const QStringList topics = HelpPages::topics();
        QSet<QString> expected(topics.cbegin(), topics.cend());
        expected.insert(QString::fromLatin1(HelpPages::StartPage));
        const QStringList pages = dir.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
        QCOMPARE(QSet<QString>(pages.cbegin(), pages.cend()), expected);

        const QString start = readText(dir.filePath(QString::fromLatin1(HelpPages::StartPage)));
        for (const QString &page : pages) {
            const QString text = readText(dir.filePath(page));
            QVERIFY2(text.contains(QStringLiteral("<html lang=\"") + lang + u'"'), qPrintable(page));
            QVERIFY2(QRegularExpression(QStringLiteral("<title>[^<]+</title>")).match(text).hasMatch(), qPrintable(page));
            QVERIFY2(QRegularExpression(QStringLiteral("<h1>[^<]+</h1>")).match(text).hasMatch(), qPrintable(page));
            if (page != QLatin1String(HelpPages::StartPage))
                QVERIFY2(start.contains(QStringLiteral("href=\"") + page + u'"'), qPrintable("start page misses " + page));
        }
    }

    void everyLinkAndPictureResolves()
    {
        // Every href and src of every page names a file of the help, and an anchor names an id there.
        const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
        int checked = 0;
        for (const QString &folder : {QStringLiteral("Help0"), QStringLiteral("Help1")}) {
            const QDir dir(PageRoot + u'/' + folder);
            for (const QString &page : dir.entryList({QStringLiteral("*.htm")}, QDir::Files)) {
                const QString text = readText(dir.filePath(page));
                for (auto it = reference.globalMatch(text); it.hasNext();) {
                    const QString target = it.next().captured(1);
                    const QString where = folder + u'/' + page + QStringLiteral(": ") + target;
                    const QUrl url(target);
                    QVERIFY2(url.isRelative() && !target.startsWith(u'/'), qPrintable("not a page of the help: " + where));
                    const QString file = url.path().isEmpty() ? page : url.path();
                    QVERIFY2(!QDir::cleanPath(file).startsWith(QLatin1String("..")), qPrintable(where));
                    QVERIFY2(QFile::exists(dir.filePath(file)), qPrintable("missing: " + where));
                    if (url.hasFragment())
                        QVERIFY2(readText(dir.filePath(file)).contains(QStringLiteral("id=\"") + url.fragment() + u'"'),
                                 qPrintable("no such anchor: " + where));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 100);
    }

    void opensThePageOfTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("page");
        QTest::newRow("English start page") << 0 << QString() << "Help0/index.htm";
        QTest::newRow("Dutch test window") << 1 << "overhoren.htm" << "Help1/overhoren.htm";
        QTest::newRow("English symbols tab") << 0 << "uitlegoversymbolen.htm" << "Help0/uitlegoversymbolen.htm";
    }

    void opensThePageOfTheInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, topic);
        QFETCH(QString, page);
        TestEnvironment::stageHelpPages();
        setInterfaceLanguage(language);
        ShowHelpTopic(topic);
        QCOMPARE(DesktopOpener::recordedUrls(),
                 QList<QUrl>{QUrl::fromLocalFile(TestEnvironment::programFolder() + u'/' + page)});
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // When nothing opens the page, the program's own viewer shows it at the topic; only help
    // pages that are not there at all are reported.
    void ownViewerWhenNothingOpensThePage()
    {
        TestEnvironment::stageHelpPages({QStringLiteral("Help1")});
        DesktopOpener::setRecording(true, false);
        setInterfaceLanguage(1);
        ShowHelpTopic(QStringLiteral("overhoren.htm"));
        HelpViewer *viewer = HelpViewer::current();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->page().fileName(), u"overhoren.htm"_s);
        QCOMPARE(viewer->windowTitle(), u"Wordfolio Help"_s);
        QCOMPARE(viewer->findChild<QPushButton *>(u"cmdOpenInBrowser"_s)->text(), u"Openen in &browser"_s);
        QVERIFY(MessageBox::shown().isEmpty());
        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // No pages in the program folder: nothing is handed to a viewer.
        DesktopOpener::setRecording(true, true);
        DesktopOpener::clearRecordedUrls();
        setInterfaceLanguage(0);
        ShowHelpTopic(QStringLiteral("plaatjes.htm"));
        QVERIFY(DesktopOpener::recordedUrls().isEmpty());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().at(0).text, MessageTexts::record(0).helpNotCompatible);
        QVERIFY(!HelpViewer::current());
    }

    // The desktop as it really is, asked through xdg-mime and xdg-open: with no handler for web
    // pages, or only a terminal editor, or an opener that ends finding nothing (exit 3), the
    // help shows in the program's own viewer; a graphical handler gets the page.
    void desktopWithoutAndWithABrowser_data()
    {
        QTest::addColumn<QString>("handler"); // the desktop entry of the default for text/html
        QTest::addColumn<bool>("failingOpener");
        QTest::addColumn<bool>("ownViewer");
        const QString recorder = u"[Desktop Entry]\nType=Application\nName=Recorder\nExec=%1 %2 %u\n"_s;
        QTest::newRow("no handler") << QString() << false << true;
        QTest::newRow("terminal editor") << u"[Desktop Entry]\nType=Application\nName=Vim\nExec=vi %f\nTerminal=true\n"_s
                                         << false << true;
        QTest::newRow("program not installed") << u"[Desktop Entry]\nType=Application\nName=Gone\nExec=no-such-browser-here %u\n"_s
                                               << false << true;
        QTest::newRow("graphical handler") << recorder << false << false;
        QTest::newRow("opener finds nothing") << recorder << true << true;
    }

    void desktopWithoutAndWithABrowser()
    {
        QFETCH(QString, handler);
        QFETCH(bool, failingOpener);
        QFETCH(bool, ownViewer);
        if (QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty() || QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty())
            QSKIP("xdg-utils is not installed");
        TestEnvironment::stageHelpPages();
        DesktopOpener::setRecording(false);
        const auto restore = qScopeGuard([] { DesktopOpener::setRecording(true); });
        QTemporaryDir dir;
        const QString recorded = dir.filePath(u"opened.txt"_s);
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(QDir().mkpath(data + u"/applications"_s) && QDir().mkpath(config));
        // The system's MIME database, so xdg-mime knows a page as text/html, without the
        // system's applications.
        const QString systemData = qEnvironmentVariable("XDG_DATA_DIRS").section(u':', 0, 0);
        QVERIFY(QDir().mkpath(systemData));
        QFile::link(u"/usr/share/mime"_s, systemData + u"/mime"_s);
        if (!handler.isEmpty()) {
            writeText(data + u"/applications/wordfolio-test-viewer.desktop"_s,
                      handler.arg(QStringLiteral(WORDFOLIO_ARG_RECORDER), recorded));
            writeText(config + u"/mimeapps.list"_s,
                      u"[Default Applications]\ntext/html=wordfolio-test-viewer.desktop\n"_s);
        }
        // xdg-open opens files with the desktop's handlers only where it sees a display.
        const QByteArray oldPath = qgetenv("PATH");
        const auto restoreEnvironment = qScopeGuard([oldPath] {
            qputenv("PATH", oldPath);
            qunsetenv("DISPLAY");
        });
        qputenv("DISPLAY", ":wordfolio-test");
        qunsetenv("BROWSER");
        if (failingOpener) {
            writeText(dir.filePath(u"bin/xdg-open"_s), u"#!/bin/sh\nexit 3\n"_s);
            QFile::setPermissions(dir.filePath(u"bin/xdg-open"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            qputenv("PATH", QFile::encodeName(dir.filePath(u"bin"_s)) + ':' + oldPath);
        }

        setInterfaceLanguage(0);
        ShowHelpTopic(QStringLiteral("geluiden.htm"));
        if (ownViewer) {
            QTRY_VERIFY_WITH_TIMEOUT(HelpViewer::current() && HelpViewer::current()->isVisible(), 10000);
            QCOMPARE(HelpViewer::current()->page().fileName(), u"geluiden.htm"_s);
            QVERIFY(!QFile::exists(recorded));
            HelpViewer::current()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded) && !readText(recorded).isEmpty(), 10000);
            const QString page = QFileInfo(HelpPages::pagePath(0, u"geluiden.htm"_s)).absoluteFilePath();
            const QString opened = readText(recorded).trimmed();
            QVERIFY2(opened == page || opened == QUrl::fromLocalFile(page).toString(), qPrintable(opened));
            QVERIFY(!HelpViewer::current());
        }
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The viewer follows the links between the pages and goes back; "Open in browser" says so
    // when the desktop has no browser to hand the page to.
    void ownViewerFollowsLinksAndGoesBack()
    {
        TestEnvironment::stageHelpPages();
        DesktopOpener::setRecording(true, false);
        ShowHelpTopic();
        HelpViewer *viewer = HelpViewer::current();
        QVERIFY(viewer);
        QCOMPARE(viewer->page().fileName(), u"index.htm"_s);
        auto *back = viewer->findChild<QPushButton *>(u"cmdBack"_s);
        QVERIFY(!back->isEnabled());
        Q_EMIT viewer->browser()->anchorClicked(QUrl(u"overhoren.htm"_s));
        QCOMPARE(viewer->page().fileName(), u"overhoren.htm"_s);
        QVERIFY(viewer->browser()->toPlainText().size() > 20);
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(viewer->page().fileName(), u"index.htm"_s);

        // Help asked for again while it is open: the same viewer at the new topic.
        ShowHelpTopic(u"plaatjes.htm"_s);
        QCOMPARE(HelpViewer::current(), viewer);
        QCOMPARE(viewer->page().fileName(), u"plaatjes.htm"_s);

        // The browser after all: handed over where there is one.
        DesktopOpener::setRecording(true, true);
        DesktopOpener::clearRecordedUrls();
        viewer->findChild<QPushButton *>(u"cmdOpenInBrowser"_s)->click();
        QCOMPARE(DesktopOpener::recordedUrls(), QList<QUrl>{viewer->page()});
        QVERIFY(MessageBox::shown().isEmpty());
        DesktopOpener::setRecording(true, false);
        viewer->findChild<QPushButton *>(u"cmdOpenInBrowser"_s)->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().last().text, u"No program to show web pages was found."_s);
        viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

WORDFOLIO_TEST(HelpPagesTest);
#include "HelpPagesTest.moc"
