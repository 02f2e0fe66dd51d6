// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/SingleLine.h"
#include "document/ui/frmInp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class SingleLineTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");

        QTest::newRow("plain") << QStringLiteral("house") << QStringLiteral("house");
        QTest::newRow("trailing LF") << QStringLiteral("house\n") << QStringLiteral("house");
        QTest::newRow("trailing CR LF twice") << QStringLiteral("house\r\n\r\n") << QStringLiteral("house");
        QTest::newRow("CR LF inside") << QStringLiteral("line1\r\nline2") << QStringLiteral("line1 line2");
        QTest::newRow("CR only") << QStringLiteral("cr\ronly") << QStringLiteral("cr only");
        QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a  b");
        QTest::newRow("tabs") << QStringLiteral("a\tb\t") << QStringLiteral("a b ");
        QTest::newRow("leading break") << QStringLiteral("\nx") << QStringLiteral(" x");
        QTest::newRow("only breaks") << QStringLiteral("\r\n\n") << QString();
        QTest::newRow("blanks stay") << QStringLiteral(" a  b ") << QStringLiteral(" a  b ");
    }

    void text()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(SingleLine::text(in), out);
        QCOMPARE(SingleLine::holdsBreaks(in), in != out || in.contains(QLatin1Char('\t')));
        QVERIFY(!SingleLine::holdsBreaks(SingleLine::text(in)));
    }

    // A language name pasted into the input dialog is one line as shown and as returned.
    void inputDialogPastesOneLine()
    {
        frmInp dialog(true, QStringLiteral("Language"), QStringLiteral("Enter a language"), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("Frans\r\nFrench\t(fr)\r\n"));
        dialog.textBox()->paste();
        QCOMPARE(dialog.textBox()->text(), QStringLiteral("Frans French (fr)"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.answer(), QStringLiteral("Frans French (fr)"));
    }
};

WORDFOLIO_TEST(SingleLineTests);
#include "SingleLineTests.moc"
