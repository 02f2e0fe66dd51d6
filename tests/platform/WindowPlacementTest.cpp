// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "platform/WindowPlacement.h"

#include <QTest>

#include <limits>

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");

        const QRect desk(0, 0, 1280, 1024);
        const QList<QRect> one{desk};
        // Two screens side by side, the right one smaller and lower, with a panel on the left one.
        const QList<QRect> two{QRect(0, 30, 1920, 1050), QRect(1920, 200, 1024, 768)};

        QTest::newRow("inside stays") << QRect(100, 100, 600, 400) << one << QRect(100, 100, 600, 400);
        QTest::newRow("half out on the right stays") << QRect(980, 100, 600, 400) << one << QRect(980, 100, 600, 400);
        QTest::newRow("far right") << QRect(5000, 100, 600, 400) << one << QRect(680, 100, 600, 400);
        QTest::newRow("mostly off the right edge") << QRect(1180, 100, 600, 400) << one << QRect(680, 100, 600, 400);
        QTest::newRow("far left and up") << QRect(-3000, -2000, 600, 400) << one << QRect(0, 0, 600, 400);
        QTest::newRow("title bar above the top") << QRect(100, -20, 600, 400) << one << QRect(100, 0, 600, 400);
        QTest::newRow("negative size") << QRect(100, 100, -500, -40) << one << QRect(100, 100, 200, 150);
        QTest::newRow("larger than the screen") << QRect(-10, -10, 3000, 2000) << one << desk;
        QTest::newRow("no size, off screen") << QRect(9000, 9000, 0, 0) << one << QRect(1080, 874, 200, 150);
        QTest::newRow("on the second screen stays") << QRect(2000, 300, 600, 400) << two << QRect(2000, 300, 600, 400);
        QTest::newRow("above the second screen") << QRect(2000, 0, 600, 400) << two << QRect(2000, 200, 600, 400);
        QTest::newRow("a screen that is gone") << QRect(4000, 300, 600, 400) << two << QRect(2344, 300, 600, 400);
        QTest::newRow("behind the panel") << QRect(500, 0, 600, 400) << two << QRect(500, 30, 600, 400);
        QTest::newRow("no screen: size only") << QRect(-50, -50, 10, 10) << QList<QRect>() << QRect(-50, -50, 200, 150);
    }

    void onScreen()
    {
        QFETCH(QRect, stored);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::onScreen(stored, screens, QSize(200, 150)), placed);
    }

    // A settings file may hold any number: every value is cut to a sane range before it becomes
    // pixels, so neither a value nor place plus size can overflow.
    void storedTwipsAreClampedBeforeConverting_data()
    {
        QTest::addColumn<double>("value"); // for left, top, width and height alike
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QRect>("pixels");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("ordinary") << 9000.0 << 96.0 << QRect(600, 600, 600, 600);
        QTest::newRow("ordinary at 192 dpi") << 9000.0 << 192.0 << QRect(1200, 1200, 1200, 1200);
        QTest::newRow("30000000000") << 3e10 << 96.0 << QRect(66667, 66667, 66667, 66667);
        QTest::newRow("largest single") << 3.4e38 << 96.0 << QRect(66667, 66667, 66667, 66667);
        QTest::newRow("-30000000000") << -3e10 << 96.0 << QRect(-66667, -66667, 0, 0);
        QTest::newRow("no number") << nan << 96.0 << QRect(0, 0, 0, 0);
        QTest::newRow("absurd dpi") << 3e10 << 1e300 << QRect(6944444, 6944444, 6944444, 6944444);
    }

    void storedTwipsAreClampedBeforeConverting()
    {
        QFETCH(double, value);
        QFETCH(double, dpi);
        QFETCH(QRect, pixels);
        const QRect rect = WindowPlacement::fromTwips(value, value, value, value, dpi);
        QCOMPARE(rect, pixels);
        QCOMPARE(WindowPlacement::onScreen(rect, {QRect(0, 0, 1280, 1024)}, QSize(200, 150)).isEmpty(), false);
    }
};

WORDFOLIO_TEST(WindowPlacementTest);
#include "WindowPlacementTest.moc"
