// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/SettingsStore.h"
#include "tour/frmMain.h"
#include "tour/TourLanguage.h"
#include "tour/Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using Tour::frmMain;

Q_DECLARE_METATYPE(QLocale)

namespace {

const QLocale DutchNetherlands(QLocale::Dutch, QLocale::Netherlands);
const QLocale DutchBelgium(QLocale::Dutch, QLocale::Belgium);
const QLocale EnglishUS(QLocale::English, QLocale::UnitedStates);

// Each fixture page holds nothing but its own name, so a test can tell which page is shown.
void writePages(const QString &folder)
{
    for (int language = 0; language < 2; ++language) {
        for (int page = 0; page < 10; ++page) {
            const QString name = QStringLiteral("Tour%1%2").arg(language).arg(page);
            QFile file(QDir(folder).filePath(name + QStringLiteral(".rtf")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\\rtf1\\ansi {\\b " + name.toLatin1() + "}\\par}");
        }
    }
}

// The main program's store, as the tour reads it.
void storeApl(const QVariant &value)
{
    SettingsStore::deleteAll();
    if (value.isValid())
        SettingsStore::write(QStringLiteral("Settings"), QStringLiteral("APL"), value.toString());
}

struct Controls {
    QGroupBox *fraText;
    QTextEdit *txtText;
    QGroupBox *fraButtons;
    QPushButton *cmdClose;
    QPushButton *cmdBack;
    QPushButton *cmdNext;
};

Controls controls(const frmMain &window)
{
    return {window.findChild<QGroupBox *>(QStringLiteral("fraText")),
            window.findChild<QTextEdit *>(QStringLiteral("txtText")),
            window.findChild<QGroupBox *>(QStringLiteral("fraButtons")),
            window.findChild<QPushButton *>(QStringLiteral("cmdClose")),
            window.findChild<QPushButton *>(QStringLiteral("cmdBack")),
            window.findChild<QPushButton *>(QStringLiteral("cmdNext"))};
}

QString shownText(const frmMain &window)
{
    return controls(window).txtText->toPlainText().trimmed();
}

} // namespace

class TourWindowTests : public QObject
{
    Q_OBJECT
    QTemporaryDir m_pages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_pages.isValid());
        writePages(m_pages.path());
    }

    void init() { storeApl(QVariant()); }

    void startsOnFirstPageWithItsControls()
    {
        const frmMain window(EnglishUS, m_pages.path());
        const Controls c = controls(window);
        QVERIFY(c.fraText && c.txtText && c.fraButtons && c.cmdClose && c.cmdBack && c.cmdNext);
        QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Wordfolio Tour"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::black));
        for (const QGroupBox *frame : {c.fraText, c.fraButtons}) {
            QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        QVERIFY(c.txtText->isReadOnly());
        QCOMPARE(c.txtText->parentWidget(), c.fraText);
        for (const QPushButton *button : {c.cmdClose, c.cmdBack, c.cmdNext})
            QCOMPARE(button->parentWidget(), c.fraButtons);
        QVERIFY(c.cmdNext->isDefault());
        QVERIFY(!c.cmdBack->isEnabled());
        QVERIFY(c.cmdNext->isEnabled());
        QCOMPARE(window.pageNumber(), qint16(0));
        QCOMPARE(shownText(window), QStringLiteral("Tour00"));
    }

    void choosesLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("language");

        QTest::newRow("stored 1") << QVariant(QStringLiteral("1")) << EnglishUS << 1;
        QTest::newRow("stored 0 wins over a Dutch system") << QVariant(QStringLiteral("0")) << DutchNetherlands << 0;
        QTest::newRow("nothing stored, nl_NL") << QVariant() << DutchNetherlands << 1;
        QTest::newRow("nothing stored, nl_BE") << QVariant() << DutchBelgium << 0;
        QTest::newRow("nothing stored, en_US") << QVariant() << EnglishUS << 0;
        QTest::newRow("stored 7") << QVariant(QStringLiteral("7")) << DutchNetherlands << 0;
        QTest::newRow("stored x") << QVariant(QStringLiteral("x")) << DutchNetherlands << 0;
    }

    void choosesLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QLocale, locale);
        QFETCH(int, language);
        storeApl(stored);

        const frmMain window(locale, m_pages.path());
        const Controls c = controls(window);
        QCOMPARE(int(window.language()), language);
        const bool dutch = language == 1;
        QCOMPARE(c.cmdClose->text(), dutch ? QStringLiteral("&Sluiten") : QStringLiteral("&Close"));
        QCOMPARE(c.cmdBack->text(), dutch ? QStringLiteral("&Terug") : QStringLiteral("&Back"));
        QCOMPARE(c.cmdNext->text(), dutch ? QStringLiteral("&Volgende") : QStringLiteral("&Next"));
        QCOMPARE(shownText(window), dutch ? QStringLiteral("Tour10") : QStringLiteral("Tour00"));
    }

    // The tour starts after the main program wrote its file, with values a person typed: it
    // reads the language from that file as written.
    void readsTheLanguageFromTheMainProgramsFile()
    {
        const QString path = TestEnvironment::configFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[AppInfo]\nAppPath=/opt/say \"cheese\n\n[UserInfo]\nUserName=de Vries, \"Anna\n\n"
                   "[Settings]\nAPL=1\nFontName=Sans; serif\n");
        file.close();
        SettingsStore::reload();
        const frmMain window(EnglishUS, m_pages.path());
        QCOMPARE(int(window.language()), 1);
    }

    void nextWalksToTheLastPage()
    {
        storeApl(QStringLiteral("0"));
        const frmMain window(EnglishUS, m_pages.path());
        const Controls c = controls(window);
        for (int i = 1; i <= 9; ++i) {
            QVERIFY(c.cmdNext->isEnabled());
            c.cmdNext->click();
            QCOMPARE(window.pageNumber(), qint16(i));
            QCOMPARE(shownText(window), QStringLiteral("Tour0%1").arg(i));
            QVERIFY(c.cmdBack->isEnabled());
        }
        QVERIFY(!c.cmdNext->isEnabled());
    }

    void backReturnsToTheFirstPage()
    {
        const frmMain window(EnglishUS, m_pages.path());
        const Controls c = controls(window);
        for (int i = 0; i < 9; ++i)
            c.cmdNext->click();
        c.cmdBack->click();
        QCOMPARE(shownText(window), QStringLiteral("Tour08"));
        QVERIFY(c.cmdNext->isEnabled());
        while (window.pageNumber() > 1)
            c.cmdBack->click();
        QVERIFY(c.cmdBack->isEnabled());
        c.cmdBack->click();
        QCOMPARE(window.pageNumber(), qint16(0));
        QCOMPARE(shownText(window), QStringLiteral("Tour00"));
        QVERIFY(!c.cmdBack->isEnabled());
        QVERIFY(c.cmdNext->isEnabled());
    }

    void enterAndEscapePressButtons()
    {
        frmMain window(EnglishUS, m_pages.path());
        const Controls c = controls(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Enter with the text focused presses the default button, Next.
        c.txtText->setFocus();
        QTest::keyClick(c.txtText, Qt::Key_Return);
        QCOMPARE(window.pageNumber(), qint16(1));
        QTest::keyClick(c.txtText, Qt::Key_Enter);
        QCOMPARE(window.pageNumber(), qint16(2));

        // Enter on a focused button presses that button.
        c.cmdBack->setFocus();
        QTest::keyClick(c.cmdBack, Qt::Key_Return);
        QCOMPARE(window.pageNumber(), qint16(1));

        // On the last page Next is disabled, and Enter does nothing.
        while (c.cmdNext->isEnabled())
            c.cmdNext->click();
        c.txtText->setFocus();
        QTest::keyClick(c.txtText, Qt::Key_Return);
        QCOMPARE(window.pageNumber(), qint16(9));

        // Esc closes the window, which tells the program to end.
        const QSignalSpy closed(&window, &frmMain::closed);
        QTest::keyClick(c.txtText, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::newRow("3000 x 2000") << 3000 << 2000;
        QTest::newRow("12000 x 9000") << 12000 << 9000;
    }

    void layoutFollowsTheWindow()
    {
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        frmMain window(EnglishUS, m_pages.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto x = [&](int twips) { return Tour::twipsToPixels(twips, window.logicalDpiX()); };
        const auto y = [&](int twips) { return Tour::twipsToPixels(twips, window.logicalDpiY()); };
        const int width = x(widthTwips);
        const int height = y(heightTwips);
        window.resize(width, height);
        QTRY_COMPARE(window.size(), QSize(width, height));

        const Controls c = controls(window);
        const QRect text = c.fraText->geometry();
        const QRect bar = c.fraButtons->geometry();
        const QRect close = c.cmdClose->geometry();
        const QRect back = c.cmdBack->geometry();
        const QRect next = c.cmdNext->geometry();
        // Pixels are whole, twips are not: allow one pixel of rounding.
        const auto near = [](int actual, int expected) { return qAbs(actual - expected) <= 1; };

        // The button bar sits at the bottom, 120 twips above the edge, as wide as the window allows.
        QVERIFY(near(bar.bottom() + 1, height - y(120)));
        QVERIFY(near(bar.left(), x(120)));
        QVERIFY(near(bar.width(), width - x(240)));
        QVERIFY(near(bar.height(), y(735)));
        // Close at its left end; Next at its right end and Back just before it, 120 twips apart.
        QVERIFY(near(close.left(), x(120)));
        QVERIFY(near(next.right() + 1, bar.width() - x(120)));
        QVERIFY(near(next.left() - (back.right() + 1), x(120)));
        for (const QRect &button : {close, back, next}) {
            QVERIFY(near(button.top(), y(240)));
            QVERIFY(QRect(QPoint(0, 0), bar.size()).contains(button));
        }
        // The text frame takes the rest, 120 twips from the edges and above the bar.
        QVERIFY(near(text.topLeft().x(), x(120)));
        QVERIFY(near(text.topLeft().y(), y(120)));
        QVERIFY(near(text.width(), width - x(240)));
        QVERIFY(near(bar.top() - (text.bottom() + 1), y(120)));
        // The text box fills its frame, below the frame's caption space.
        const QRect box = c.txtText->geometry();
        QVERIFY(near(box.left(), x(120)));
        QVERIFY(near(box.top(), y(240)));
        QVERIFY(near(box.width(), text.width() - x(240)));
        QVERIFY(near(box.height(), text.height() - y(300)));
    }

    void missingPageShowsMessage_data()
    {
        QTest::addColumn<QString>("apl");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << QStringLiteral("0") << QStringLiteral("This page of the tour is missing.");
        QTest::newRow("Dutch") << QStringLiteral("1") << QStringLiteral("Deze pagina van de rondleiding ontbreekt.");
    }

    void missingPageShowsMessage()
    {
        QFETCH(QString, apl);
        QFETCH(QString, message);
        storeApl(apl);
        QTemporaryDir folder;
        writePages(folder.path());
        // Page 2 is gone, page 3 is no RTF, page 4 is a folder: none of them can be shown.
        QDir dir(folder.path());
        const auto name = [&](int page) -> QString { return QStringLiteral("Tour") + apl + QString::number(page) + QStringLiteral(".rtf"); };
        QVERIFY(dir.remove(name(2)));
        QFile notRtf(dir.filePath(name(3)));
        QVERIFY(notRtf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        notRtf.write("Just text");
        notRtf.close();
        QVERIFY(dir.remove(name(4)));
        QVERIFY(dir.mkdir(name(4)));

        const frmMain window(EnglishUS, folder.path());
        const Controls c = controls(window);
        c.cmdNext->click();
        for (int page = 2; page <= 4; ++page) {
            c.cmdNext->click();
            QCOMPARE(window.pageNumber(), qint16(page));
            QCOMPARE(shownText(window), message);
            QVERIFY(c.cmdNext->isEnabled());
            QVERIFY(c.cmdBack->isEnabled());
        }
        c.cmdNext->click();
        QCOMPARE(shownText(window), QStringLiteral("Tour") + apl + QStringLiteral("5"));
    }
};

WORDFOLIO_TEST(TourWindowTests);

#include "TourWindowTests.moc"
