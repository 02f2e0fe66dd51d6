#include "TestEnvironment.h"
#include "TestMain.h"

#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLanguage.h"

#include <QFile>
#include <QSettings>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<qint16>)

class SettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void interpretations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("boolean");
        QTest::addColumn<std::optional<qint16>>("integer");
        QTest::addColumn<bool>("equalsOne");

        using B = std::optional<bool>;
        using I = std::optional<qint16>;
        QTest::newRow("True") << QStringLiteral("True") << B(true) << I() << false;
        QTest::newRow("false any case") << QStringLiteral("false") << B(false) << I() << false;
        QTest::newRow("0") << QStringLiteral("0") << B(false) << I(0) << false;
        QTest::newRow("1") << QStringLiteral("1") << B(true) << I(1) << true;
        QTest::newRow("-1") << QStringLiteral("-1") << B(true) << I(-1) << false;
        QTest::newRow("blanks around") << QStringLiteral(" 1 ") << B(true) << I(1) << true;
        QTest::newRow("fraction rounds half to even") << QStringLiteral("2.5") << B(true) << I(2) << false;
        QTest::newRow("1.0 is one") << QStringLiteral("1.0") << B(true) << I(1) << true;
        QTest::newRow("beyond 16 bits") << QStringLiteral("40000") << B(true) << I() << false;
        QTest::newRow("text") << QStringLiteral("x") << B() << I() << false;
        QTest::newRow("empty") << QString() << B() << I() << false;
        QTest::newRow("number with junk") << QStringLiteral("12abc") << B() << I() << false;
    }

    void interpretations()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, boolean);
        QFETCH(std::optional<qint16>, integer);
        QFETCH(bool, equalsOne);
        QCOMPARE(SettingValue::toBoolean(text), boolean);
        QCOMPARE(SettingValue::toInt16(text), integer);
        QCOMPARE(SettingValue::equalsOne(text), equalsOne);
    }

    void missingKeyGivesTheDefaultAndCreatesNothing()
    {
        QCOMPARE(Settings::Top.toSingle(), 1000.0f);
        QCOMPARE(Settings::WindowState.toInt16(), qint16(2));
        QCOMPARE(Settings::FontName.text(), QStringLiteral("MS Sans Serif"));
        QVERIFY(!Settings::FontBold.toBoolean());
        QVERIFY(Settings::ShowGrid.toBoolean());
        QVERIFY(Settings::ShowToolbar1.toBoolean());
        QVERIFY(Settings::ShowSF.equalsOne());
        QVERIFY(Settings::PicturePath.text().isEmpty());
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordfolio"),
                           QStringLiteral("Wordfolio"));
        QVERIFY(settings.allKeys().isEmpty());
    }

    void storedTextIsReadByEachCallerInItsOwnWay()
    {
        // ShowSF "True" is on for a boolean read but off for the start-up test, which wants 1.
        Settings::ShowSF.write(QStringLiteral("True"));
        QVERIFY(Settings::ShowSF.toBoolean());
        QVERIFY(!Settings::ShowSF.equalsOne());

        Settings::Top.write(QStringLiteral("wide"));
        QVERIFY_THROWS_EXCEPTION(SettingValueError, Settings::Top.toSingle());
        QVERIFY(!Settings::Top.equalsOne());
    }

    void storedForms()
    {
        Settings::FontBold.writeBoolean(true);
        Settings::ShowGrid.writeFlag(false);
        Settings::Width.writeNumber(9000);
        QCOMPARE(SettingsStore::read(QStringLiteral("Settings"), QStringLiteral("FontBold"), {}),
                 QStringLiteral("True"));
        QCOMPARE(Settings::ShowGrid.text(), QStringLiteral("0"));
        QCOMPARE(Settings::Width.text(), QStringLiteral("9000"));
        QVERIFY(QFile::exists(TestEnvironment::configFilePath()));
    }

    void interfaceLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<int>("apl");

        const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
        const QLocale be(QLocale::Dutch, QLocale::Belgium);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("nl_NL") << nl << QString() << 1;
        QTest::newRow("nl_BE") << be << QString() << 0;
        QTest::newRow("en_US") << us << QString() << 0;
        QTest::newRow("stored 1 wins") << us << QStringLiteral("1") << 1;
        QTest::newRow("stored 0 wins") << nl << QStringLiteral("0") << 0;
        QTest::newRow("stored 7") << nl << QStringLiteral("7") << 0;
        QTest::newRow("stored x") << nl << QStringLiteral("x") << 0;
    }

    void interfaceLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(int, apl);
        SystemLanguage::setLocaleOverride(locale);
        if (!stored.isNull())
            Settings::APL.write(stored);
        QCOMPARE(int(Settings::readApl(SystemLanguage::defaultInterfaceLanguage())), apl);
    }

    // Values written by hand, as a user or a teacher edits the file.
    void handWrittenValuesReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");

        QTest::newRow("comma") << QByteArray("UserName=de Vries, Anna") << QStringLiteral("de Vries, Anna");
        QTest::newRow("semicolon") << QByteArray("UserName=Ann; B.") << QStringLiteral("Ann; B.");
        QTest::newRow("command line") << QByteArray("UserName=tool --a=1,2;x \"y z\"")
                                      << QStringLiteral("tool --a=1,2;x \"y z\"");
        QTest::newRow("backslash kept") << QByteArray("UserName=C:\\words\\a.vcb") << QStringLiteral("C:\\words\\a.vcb");
        QTest::newRow("blanks around '='") << QByteArray("UserName =  Anna  ") << QStringLiteral("Anna");
        QTest::newRow("CR LF") << QByteArray("UserName=Anna\r") << QStringLiteral("Anna");
        QTest::newRow("UTF-8") << QByteArray("UserName=Jos\xc3\xa9") << QStringLiteral("Jos\u00e9");
        QTest::newRow("quoted as QSettings wrote it") << QByteArray("UserName=\"de Vries, \\\"A\\\"\"")
                                                      << QStringLiteral("de Vries, \"A\"");
        QTest::newRow("empty") << QByteArray("UserName=") << QString();
    }

    void handWrittenValuesReadAsWritten()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QFile file(TestEnvironment::configFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("; written by hand\n[UserInfo]\n" + line + "\n\n[Settings]\nAPL=1\n");
        file.close();
        QCOMPARE(Settings::UserName.text(), text);
        QCOMPARE(Settings::APL.text(), QStringLiteral("1"));
    }

    void writtenTextsReadBackWhole()
    {
        const QStringList texts{QStringLiteral("de Vries, Anna"), QStringLiteral("Ann; B."),
                                QStringLiteral("  blanks  "), QStringLiteral("\"quoted\""),
                                QStringLiteral("two\nlines\r\n"), QStringLiteral("tab\there"),
                                QStringLiteral("back\\slash"), QStringLiteral("a=b"), QStringLiteral("[x]"),
                                QStringLiteral("\u00e9\u20ac")};
        for (int i = 0; i < texts.size(); ++i)
            Settings::PlugInName(i).write(texts.at(i));
        // A value that needs nothing special stays readable by hand.
        QFile file(TestEnvironment::configFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("PlugInName0=de Vries, Anna\n"));
        QVERIFY(bytes.contains("PlugInName1=Ann; B.\n"));
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(Settings::PlugInName(i).text(), texts.at(i));
    }

    void deleteAllRemovesEveryKey()
    {
        Settings::UserName.write(QStringLiteral("teacher"));
        Settings::RecentFile(0).write(QStringLiteral("a.vcb"));
        SettingsStore::deleteAll();
        QVERIFY(!Settings::UserName.isStored());
        QVERIFY(!Settings::RecentFile(0).isStored());
    }
};

WORDFOLIO_TEST(SettingsTest);
#include "SettingsTest.moc"
