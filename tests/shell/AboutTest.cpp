// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"
#include "TestMain.h"

#include "Dialogs.h"
#include "document/AppState.h"
#include "game/ui/frmCamel.h"
#include "texts/InterfaceLanguage.h"
#include "shell/CamelGesture.h"
#include "shell/ui/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

struct Press {
    CamelGesture::Spot spot;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers = Qt::ShiftModifier;
};

constexpr auto First = CamelGesture::Spot::First;
constexpr auto Second = CamelGesture::Spot::Second;

} // namespace

Q_DECLARE_METATYPE(QList<Press>)

class AboutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
        frmAbout::setGameOpener(nullptr);
    }

    void gesture_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        QTest::addColumn<bool>("opens");
        QTest::newRow("first then second") << QList<Press>{{First}, {Second}} << true;
        QTest::newRow("first twice") << QList<Press>{{First}, {First}} << false;
        QTest::newRow("second then first") << QList<Press>{{Second}, {First}} << false;
        QTest::newRow("second alone") << QList<Press>{{Second}} << false;
        QTest::newRow("first again after a slip") << QList<Press>{{First}, {First}, {First}, {Second}} << true;
        // Presses that do not count leave the state as it was.
        QTest::newRow("without shift") << QList<Press>{{First}, {Second, Qt::LeftButton, Qt::NoModifier}} << false;
        QTest::newRow("plain click between")
            << QList<Press>{{First}, {First, Qt::LeftButton, Qt::NoModifier}, {Second}} << true;
        QTest::newRow("right button") << QList<Press>{{First}, {Second, Qt::RightButton}} << false;
        QTest::newRow("shift and control")
            << QList<Press>{{First}, {Second, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier}} << false;
    }

    void gesture()
    {
        QFETCH(QList<Press>, presses);
        QFETCH(bool, opens);
        CamelGesture gesture;
        for (const Press &press : presses)
            gesture.press(press.spot, press.button, press.modifiers);
        QCOMPARE(gesture.logoDoubleClicked(), opens);
        QCOMPARE(gesture.state(), 0); // the double-click always starts over
        QVERIFY(!gesture.logoDoubleClicked());
    }

    void hotSpotsAndLogoOfTheWindow()
    {
        int opened = 0;
        frmAbout::setGameOpener([&opened](QWidget *) { ++opened; });
        frmAbout about;
        about.show();
        auto *spot1 = about.findChild<QLabel *>("lblCamel");
        auto *spot2 = about.findChild<QLabel *>("lblCamel2");
        auto *logo = about.findChild<QLabel *>("picLogo");
        QVERIFY(spot1 && spot2 && logo);
        QCOMPARE(spot1->parentWidget()->objectName(), QStringLiteral("Picture1"));

        QTest::mouseClick(spot2, Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseClick(spot1, Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseDClick(logo, Qt::LeftButton);
        QCOMPARE(opened, 0);

        QTest::mouseClick(spot1, Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseClick(spot2, Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseDClick(logo, Qt::LeftButton);
        QCOMPARE(opened, 1);
        QVERIFY(about.isVisible()); // the About box stays open behind the game
        QTest::mouseDClick(logo, Qt::LeftButton);
        QCOMPARE(opened, 1); // the gesture must be made again
    }

    void gestureOpensTheGame()
    {
        frmAbout about;
        about.show();
        QString seen;
        Dialogs::whenModal([&seen](QWidget *modal) {
            seen = modal->objectName();
            if (auto *close = modal->findChild<QPushButton *>("cmdClose"))
                close->click();
        });
        QTest::mouseClick(about.findChild<QLabel *>("lblCamel"), Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseClick(about.findChild<QLabel *>("lblCamel2"), Qt::LeftButton, Qt::ShiftModifier);
        QTest::mouseDClick(about.findChild<QLabel *>("picLogo"), Qt::LeftButton);
        QCOMPARE(seen, QStringLiteral("frmCamel"));
        QVERIFY(about.isVisible());
    }

    void textsInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("user");
        QTest::newRow("English") << 0 << "About Wordfolio" << "Version: 2.0.270" << "Username:";
        QTest::newRow("Dutch") << 1 << "Over Wordfolio" << "Versie: 2.0.270" << "Gebruikersnaam:";
    }

    void textsInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        QFETCH(QString, user);
        setInterfaceLanguage(language);
        App().UserName = QStringLiteral("Anna");
        frmAbout about;
        QCOMPARE(about.windowTitle(), caption);
        QCOMPARE(about.findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Wordfolio"));
        QCOMPARE(about.findChild<QLabel *>("lblVersion")->text(), version);
        QCOMPARE(about.findChild<QLabel *>("lblUsername")->text(), user + QStringLiteral("\nAnna"));
        QVERIFY(!about.findChild<QLabel *>("lblWarning")->text().isEmpty());
        QCOMPARE(about.findChild<QPushButton *>("cmdOk")->text(), QStringLiteral("&OK"));

        // Enter and Escape both close it.
        about.show();
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());
        about.show();
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

WORDFOLIO_TEST(AboutTest);
#include "AboutTest.moc"
