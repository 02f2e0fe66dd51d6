#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "desktop/HelpPages.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace {

const QString PageRoot = TestEnvironment::programDataFolder();

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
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

    void tellsWhenNothingShowsTheHelp()
    {
        // No viewer on the desktop.
        TestEnvironment::stageHelpPages({QStringLiteral("Help1")});
        DesktopOpener::setRecording(true, false);
        setInterfaceLanguage(1);
        ShowHelpTopic(QStringLiteral("geluiden.htm"));
        ShowHelpTopic(QStringLiteral("overhoren.htm"));
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown().at(0).text, QStringLiteral("Het help programma is niet geschikt voor die van Wordfolio."));
        QCOMPARE(MessageBox::shown().at(0).icon, MessageBox::Icon::Information);
        QCOMPARE(MessageBox::shown().at(1).icon, MessageBox::Icon::None); // the test window's help has no icon
        QCOMPARE(MessageBox::shown().at(0).buttons, MessageBox::Buttons::Ok);

        // No pages in the program folder: nothing is handed to the viewer.
        MessageBox::clearShown();
        DesktopOpener::setRecording(true, true);
        DesktopOpener::clearRecordedUrls();
        setInterfaceLanguage(0);
        ShowHelpTopic(QStringLiteral("plaatjes.htm"));
        QVERIFY(DesktopOpener::recordedUrls().isEmpty());
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().at(0).text, MessageTexts::record(0).helpNotCompatible);
    }
};

WORDFOLIO_TEST(HelpPagesTest);
#include "HelpPagesTest.moc"
