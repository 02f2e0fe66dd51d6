// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "symbols/SymbolEditorRules.h"
#include "symbols/SymbolEntry.h"

#include <QTest>

namespace {

SymbolTable table(std::initializer_list<Symbol> rows)
{
    SymbolTable t;
    int i = 0;
    for (const Symbol &row : rows)
        t.rows[size_t(i++)] = row;
    t.count = qint16(i);
    return t;
}

// The default set of the symbol file.
SymbolTable defaults()
{
    return table({{"Algemeen", "ä", "a"}, {"Algemeen", "ë", "e"}, {"Algemeen", "ï", "i"},
                  {"Algemeen", "ö", "o"}, {"Duits", "ß", "s"},    {"Duits", "ä", "a"},
                  {"Duits", "ü", "u"},    {"Duits", "ö", "o"},    {"Frans", "ç", "c"},
                  {"Frans", "é", "e"},    {"Frans", "è", "r"},    {"Frans", "á", "a"},
                  {"Frans", "à", "s"}});
}

int ctrl(char letter)
{
    return letter - 'a' + 1;
}

} // namespace

class SymbolEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translateSymbolKey_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("typed"); // per key
        QTest::addColumn<bool>("armedAfter");

        QTest::newRow("Ctrl+L Ctrl+S in Duits") << QList<int>{12, ctrl('s')} << "Duits" << QStringList{"", "ß"} << false;
        QTest::newRow("Ctrl+L Ctrl+S in Frans") << QList<int>{12, ctrl('s')} << "Frans" << QStringList{"", "à"} << false;
        QTest::newRow("no row for s in Algemeen") << QList<int>{12, ctrl('s')} << "Algemeen" << QStringList{"", ""} << false;
        QTest::newRow("first of two rows with one key") << QList<int>{12, ctrl('e')} << "Twee" << QStringList{"", "1"} << false;
        QTest::newRow("Ctrl+L Ctrl+L types the l symbol") << QList<int>{12, 12} << "Twee" << QStringList{"", "+^%{"} << false;
        QTest::newRow("Ctrl+L then a plain key") << QList<int>{12, 's', ctrl('s')} << "Duits" << QStringList{"", "", ""} << false;
        QTest::newRow("a key while not armed") << QList<int>{ctrl('s')} << "Duits" << QStringList{""} << false;
        QTest::newRow("Ctrl+L arms") << QList<int>{12} << "Duits" << QStringList{""} << true;
        QTest::newRow("language compared exactly") << QList<int>{12, ctrl('s')} << "duits" << QStringList{"", ""} << false;
        QTest::newRow("upper-case key letter never matches") << QList<int>{12, ctrl('u')} << "Twee" << QStringList{"", ""} << false;
    }

    void translateSymbolKey()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, language);
        QFETCH(QStringList, typed);
        QFETCH(bool, armedAfter);

        SymbolTable t = defaults();
        t.rows[13] = {"Twee", "1", "e"};
        t.rows[14] = {"Twee", "2", "e"};
        t.rows[15] = {"Twee", "+^%{", "l"};
        t.rows[16] = {"Twee", "U", "U"};
        t.count = 17;

        SymbolKeyState state;
        for (int i = 0; i < keys.size(); ++i) {
            const bool before = state.armed();
            const SymbolKeyState::Outcome outcome = state.TranslateSymbolKey(keys[i], t, language);
            QCOMPARE(outcome.text, typed[i]);
            QCOMPARE(outcome.wasArmed, before);
            QCOMPARE(outcome.armedNow, !before && keys[i] == 12);
        }
        QCOMPARE(state.armed(), armedAfter);
    }

    void scanStopsAtTheFirstRowWithoutLanguage()
    {
        SymbolTable t = table({{"A", "1", "a"}, {"", "2", "b"}, {"A", "3", "b"}});
        QCOMPARE(matchSymbol(t, "A", ctrl('a')), QString("1"));
        QCOMPARE(matchSymbol(t, "A", ctrl('b')), QString());
    }

    void menuOfTheDefaults()
    {
        QString current = "Algemeen";
        const QList<SymbolsMenuEntry> entries = buildSymbolsMenu(defaults(), current);
        QStringList captions;
        QStringList checked;
        for (const SymbolsMenuEntry &e : entries) {
            captions << e.caption;
            if (e.checked)
                checked << e.caption;
        }
        QCOMPARE(captions.join('|'),
                 QString("Algemeen|-|ä (Ctrl + a)|ë (Ctrl + e)|ï (Ctrl + i)|ö (Ctrl + o)|-|"
                         "Duits|-|ß (Ctrl + s)|ä (Ctrl + a)|ü (Ctrl + u)|ö (Ctrl + o)|-|"
                         "Frans|-|ç (Ctrl + c)|é (Ctrl + e)|è (Ctrl + r)|á (Ctrl + a)|à (Ctrl + s)"));
        QCOMPARE(checked, QStringList{"Algemeen"});

        // Picking é makes Frans current; picking a group makes it current and types nothing.
        const int eAcute = int(captions.indexOf("é (Ctrl + e)"));
        QCOMPARE(pickSymbolsMenuEntry(entries, eAcute, current), QString("é"));
        QCOMPARE(current, QString("Frans"));
        QCOMPARE(pickSymbolsMenuEntry(entries, int(captions.indexOf("Duits")), current), QString());
        QCOMPARE(current, QString("Duits"));
        QCOMPARE(pickSymbolsMenuEntry(entries, 1, current), QString()); // a separator
        QCOMPARE(current, QString("Duits"));
    }

    void menuGroupsAndCurrentLanguage()
    {
        // A language split over two runs gives two groups, both checked when current.
        const SymbolTable split = table({{"A", "1", "a"}, {"B", "2", "b"}, {"A", "3", "c"}});
        QString current = "A";
        int checkedGroups = 0;
        for (const SymbolsMenuEntry &e : buildSymbolsMenu(split, current))
            checkedGroups += e.kind == SymbolsMenuEntry::Kind::Group && e.checked;
        QCOMPARE(checkedGroups, 2);

        // An empty current language becomes the first row's; one no longer in the table stays.
        current.clear();
        QCOMPARE(buildSymbolsMenu(split, current).first().checked, true);
        QCOMPARE(current, QString("A"));
        current = "Gone";
        for (const SymbolsMenuEntry &e : buildSymbolsMenu(split, current))
            QVERIFY(!e.checked);
        QCOMPARE(current, QString("Gone"));

        // An empty table gives no entries and leaves the language empty.
        current.clear();
        QVERIFY(buildSymbolsMenu(SymbolTable{}, current).isEmpty());
        QVERIFY(current.isEmpty());
    }

    void editorRules()
    {
        using SymbolEditorRules::Problem;
        QCOMPARE(SymbolEditorRules::chooserCharacter(SymbolEditorRules::ChooserStart), QString("À"));
        QCOMPARE(SymbolEditorRules::chooserCharacter(62), QString("Á"));
        QCOMPARE(SymbolEditorRules::chooserCharacter(64), QString("¿"));
        QCOMPARE(SymbolEditorRules::chooserCharacter(255 - 0x80), QString("€"));

        QVERIFY(SymbolEditorRules::isKeyLetter('a'));
        QVERIFY(SymbolEditorRules::isKeyLetter('y'));
        for (QChar c : QString("zZA1 "))
            QVERIFY(!SymbolEditorRules::isKeyLetter(c));

        QCOMPARE(SymbolEditorRules::check("", "", ""), Problem::NoLanguage);
        QCOMPARE(SymbolEditorRules::check("Frans", "", ""), Problem::NoSymbol);
        QCOMPARE(SymbolEditorRules::check("Frans", "é", ""), Problem::NoShortcut);
        QCOMPARE(SymbolEditorRules::check("Frans", "é", "e"), Problem::None);
        for (const QString &kept : {QString(","), QString("\""), QString(" ")})
            QCOMPARE(SymbolEditorRules::check("Leestekens", kept, "k"), Problem::None);
        for (const QString &refused : {QString("\n"), QString("\r"), QString(QChar(1)), QString("ő")})
            QCOMPARE(SymbolEditorRules::check("Frans", refused, "e"), Problem::UnusableSymbol);
    }
};

WORDFOLIO_TEST(SymbolEntryTest);
#include "SymbolEntryTest.moc"
