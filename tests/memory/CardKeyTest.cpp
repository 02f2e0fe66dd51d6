// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestMain.h"

#include "document/TestSelection.h"
#include "memory/CardKey.h"

#include <QTest>

using namespace Qt::StringLiterals;

class CardKeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsAreComparedInTheirNormalForm_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << u"Maison"_s << u"MAISON"_s << true;
        QTest::newRow("blanks at the ends and inside") << u"  la   maison\t"_s << u"la maison"_s << true;
        QTest::newRow("no-break space") << u"la\u00a0maison"_s << u"la maison"_s << true;
        QTest::newRow("composed and decomposed accent") << u"caf\u00e9"_s << u"cafe\u0301"_s << true;
        QTest::newRow("accent and case") << u"\u00c9T\u00c9"_s << u"e\u0301te\u0301"_s << true;
        QTest::newRow("Latin-1 capitals") << u"\u00c0\u00d8\u00de\u00d7"_s << u"\u00e0\u00f8\u00fe\u00d7"_s << true;
        QTest::newRow("Latin-1 and other letters") << u"\u00c9\u0141"_s << u"\u00e9\u0142"_s << true;
        QTest::newRow("ligature") << u"\ufb01n"_s << u"fin"_s << true;
        QTest::newRow("capital sharp s") << u"STRA\u1e9eE"_s << u"stra\u00dfe"_s << true;
        QTest::newRow("sharp s is not ss") << u"Stra\u00dfe"_s << u"STRASSE"_s << false;
        QTest::newRow("control character") << u"a\u001fb"_s << u"a b"_s << true;
        QTest::newRow("accent counts") << u"cafe"_s << u"caf\u00e9"_s << false;
        QTest::newRow("a blank inside counts") << u"lamaison"_s << u"la maison"_s << false;
    }

    void wordsAreComparedInTheirNormalForm()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(CardKey::normalized(a) == CardKey::normalized(b), same);
        QCOMPARE(CardKey::normalized(CardKey::normalized(a)), CardKey::normalized(a));
    }

    // The key holds the direction's languages only, by name: moving columns or editing another
    // language keeps it, an edited word of the direction changes it.
    void entryKeyFollowsTheDirectionsWords()
    {
        const QStringList languages{u"English"_s, u"French"_s, u"German"_s};
        const Direction direction({u"english"_s}, {u"French"_s, u"FRENCH"_s});
        QCOMPARE(direction.asked, QStringList{u"french"_s});
        const EntryKeyMaker maker(languages, direction);
        QVERIFY(maker.isComplete());
        const QString key = maker.key({u"4"_s, u"House"_s, u"maison"_s, u"Haus"_s});
        QCOMPARE(key, u"english\x1fhouse\x1e" "french\x1fmaison"_s);
        QCOMPARE(readableEntryKey(key), u"english: house; french: maison"_s);

        const EntryKeyMaker moved({u"German"_s, u"French"_s, u"English"_s}, direction);
        QCOMPARE(moved.key({u"9"_s, u"Hund"_s, u"maison"_s, u"house"_s}), key);
        QCOMPARE(maker.key({u"4"_s, u"house"_s, u"maison"_s, u"Hund"_s}), key);
        QVERIFY(maker.key({u"4"_s, u"house"_s, u"maisons"_s, u"Haus"_s}) != key);
        // The other direction is another card, but its entry key names the same words.
        QCOMPARE(EntryKeyMaker(languages, Direction({u"French"_s}, {u"English"_s})).key({u"4"_s, u"house"_s, u"maison"_s}), key);
        QVERIFY(Direction({u"French"_s}, {u"English"_s}).text() != direction.text());

        QCOMPARE(maker.key({u"5"_s, u" "_s, QString(), u"Haus"_s}), QString());
        QVERIFY(!EntryKeyMaker(languages, Direction({u"English"_s}, {u"Spanish"_s})).isComplete());
        QVERIFY(!EntryKeyMaker(languages, Direction({u"English"_s}, {})).isComplete());
    }

    void directionComesFromTheTestsChoicesAndRoundTrips()
    {
        TestSelection selection;
        selection.given[0] = true;
        selection.given[2] = true;
        selection.asked[1] = true;
        const Direction direction = Direction::fromSelection({u"English"_s, u"French"_s, u"German"_s}, selection);
        QCOMPARE(direction.given, (QStringList{u"english"_s, u"german"_s}));
        QCOMPARE(direction.asked, QStringList{u"french"_s});
        QCOMPARE(Direction::fromText(direction.text()), direction);
    }
};

WORDFOLIO_TEST(CardKeyTest);
#include "CardKeyTest.moc"
