// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "game/CamelRace.h"
#include "game/ui/frmCamel.h"
#include "platform/RandomSource.h"
#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Problem = CamelRace::StakeProblem;
Q_DECLARE_METATYPE(CamelRace::StakeProblem)

using Dialogs::shownTexts;

namespace {

// Draws that let one camel take the largest step and every other the smallest.
double favouring(int camel, int mover)
{
    return mover == camel ? 0.95 : 0.0;
}

std::optional<int> runRace(CamelRace &race, int favourite)
{
    for (int guard = 0; guard < 10000; ++guard) {
        if (std::optional<int> winner = race.move(favouring(favourite, race.nextCamel())))
            return winner;
    }
    return std::nullopt;
}

} // namespace

class CamelRaceTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    void stakeChecks_data()
    {
        QTest::addColumn<int>("cash");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("a tenth of the cash") << 1000 << "100" << Problem::None;
        QTest::newRow("the whole cash") << 1000 << "1000" << Problem::None;
        QTest::newRow("below a tenth") << 1000 << "99" << Problem::BelowTenth;
        QTest::newRow("above the cash") << 1000 << "1001" << Problem::AboveCash;
        QTest::newRow("empty") << 1000 << "" << Problem::Zero;
        QTest::newRow("zero") << 1000 << "0" << Problem::Zero;
        QTest::newRow("negative") << 1000 << "-5" << Problem::BelowTenth;
        QTest::newRow("not a number") << 1000 << "12a" << Problem::NotANumber;
        // A tenth of 1005 is 100.5: compared without rounding.
        QTest::newRow("tenth not rounded down") << 1005 << "100" << Problem::BelowTenth;
        QTest::newRow("just above the tenth") << 1005 << "101" << Problem::None;
        // Above the cash is checked before zero and the tenth.
        QTest::newRow("above a small cash") << 5 << "9999" << Problem::AboveCash;
    }

    void stakeChecks()
    {
        QFETCH(int, cash);
        QFETCH(QString, text);
        QFETCH(Problem, problem);
        const CamelRace race(cash);
        const CamelRace::StakeCheck check = race.checkStake(text);
        QCOMPARE(check.problem, problem);
        if (problem == Problem::None)
            QCOMPARE(check.stake, text.toInt());
        else
            QVERIFY(!CamelRace::message(problem).isEmpty());
    }

    void raceAndSettling()
    {
        // Every camel runs; the favourite finishes exactly at the line and wins.
        CamelRace race;
        race.start(100);
        QCOMPARE(runRace(race, 3), std::optional<int>(3));
        QCOMPARE(race.left(3), CamelRace::FinishLeft);
        for (int other : {0, 1, 2, 4})
            QVERIFY(race.left(other) > CamelRace::FinishLeft && race.left(other) < CamelRace::StartLeft);
        QVERIFY(!race.racing());

        CamelRace::Outcome won = race.settle(3);
        QVERIFY(won.won);
        QCOMPARE(won.message, QStringLiteral("Hoera, u heeft de trophy gewonnen!"));
        QCOMPARE(race.cash(), 1500);
        QCOMPARE(race.bank(), 999900);
        QCOMPARE(race.cashLabel(), QStringLiteral("Kas $ 1500"));

        CamelRace losing;
        losing.start(100);
        runRace(losing, 1);
        const CamelRace::Outcome lost = losing.settle(std::nullopt); // no camel chosen
        QVERIFY(!lost.won);
        QCOMPARE(lost.message, QStringLiteral("Helaas, u heeft de trophy verloren."));
        QCOMPARE(losing.cash(), 900);
        QCOMPARE(losing.bank(), 1000100);
        QCOMPARE(losing.cashLabel(), QStringLiteral("Kas $ 900"));
        QCOMPARE(lost.ending, CamelRace::Ending::None);
    }

    void tiesGoToTheLowerNumberAndTheGameCanEnd()
    {
        // All camels step 10 every time: camel 0 reaches the line first in the same pass.
        CamelRace race;
        race.start(1000);
        std::optional<int> winner;
        int moves = 0;
        while (!winner && moves < 1000) {
            winner = race.move(0.99);
            ++moves;
        }
        QCOMPARE(winner, std::optional<int>(0));
        QCOMPARE(moves, 5 * 35 + 1); // camel 0's 36th step of 10 from 384, after 35 passes
        const CamelRace::Outcome broke = race.settle(2);
        QCOMPARE(race.cash(), 0);
        QCOMPARE(broke.ending, CamelRace::Ending::CashGone);
        QCOMPARE(broke.endingMessage, QStringLiteral("Al uw geld is op!"));

        CamelRace bank(1000, 100);
        bank.start(100);
        runRace(bank, 4);
        const CamelRace::Outcome all = bank.settle(4);
        QCOMPARE(bank.bank(), 0);
        QCOMPARE(all.ending, CamelRace::Ending::BankBroken);
        QCOMPARE(all.endingMessage, QStringLiteral("You won all!"));
    }

    void windowRacesWithTheRandomSource()
    {
        // The same seed replayed on the rules gives the winner the window must show.
        RandomSource::instance().seed(20261224);
        CamelRace expected;
        expected.start(100);
        std::optional<int> winner;
        while (!winner)
            winner = expected.move(RandomSource::instance().next());
        const int pick = *winner;
        expected.settle(pick);

        RandomSource::instance().seed(20261224);
        frmCamel game;
        game.setPace(0, 0);
        game.show();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        QCOMPARE(game.findChild<QLabel *>("lblKas")->text(), QStringLiteral("Kas: $ 1000"));
        game.findChild<QPushButton *>("cmdStart")->setFocus();
        game.findChild<QRadioButton *>("Keuze_" + QString::number(pick))->click();
        QVERIFY(game.findChild<QLineEdit *>("txtInzet")->hasFocus());
        QTest::mouseClick(game.findChild<QPushButton *>("cmdStart"), Qt::LeftButton);
        QVERIFY(!game.findChild<QPushButton *>("cmdStart")->isEnabled());
        QVERIFY(!game.findChild<QRadioButton *>("Keuze_0")->isEnabled());

        QTRY_COMPARE(shownTexts(), QStringList{QStringLiteral("Hoera, u heeft de trophy gewonnen!")});
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Information);
        QCOMPARE(game.game().cash(), expected.cash());
        QCOMPARE(game.game().bank(), expected.bank());
        QCOMPARE(game.findChild<QLabel *>("lblKas")->text(), QStringLiteral("Kas $ 1500"));
        // Ready for the next race: camels back, stake kept, the mark hidden.
        for (int n = 0; n < CamelRace::Camels; ++n)
            QCOMPARE(game.findChild<QLabel *>("Camel_" + QString::number(n))->x(), CamelRace::StartLeft);
        QVERIFY(game.findChild<QPushButton *>("cmdStart")->isEnabled());
        QCOMPARE(game.findChild<QLineEdit *>("txtInzet")->text(), QStringLiteral("100"));
        QVERIFY(game.findChild<QWidget *>("Winnaar")->isHidden());
        QVERIFY(game.isVisible());
    }

    void closingDuringARaceStopsIt()
    {
        frmCamel game;
        game.setPace(5, 5);
        game.show();
        QTest::mouseClick(game.findChild<QPushButton *>("cmdStart"), Qt::LeftButton);
        auto *camel0 = game.findChild<QLabel *>("Camel_0");
        QTRY_VERIFY(camel0->x() < CamelRace::StartLeft);
        QTest::mouseClick(game.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        QVERIFY(!game.isVisible());
        QCOMPARE(game.result(), int(QDialog::Rejected));
        QList<int> frozen;
        for (int n = 0; n < CamelRace::Camels; ++n)
            frozen << game.findChild<QLabel *>("Camel_" + QString::number(n))->x();
        QTest::qWait(60);
        for (int n = 0; n < CamelRace::Camels; ++n)
            QCOMPARE(game.findChild<QLabel *>("Camel_" + QString::number(n))->x(), frozen.at(n));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void badStakeAndLosingEverything()
    {
        frmCamel game;
        game.setPace(0, 0);
        game.show();
        auto *stake = game.findChild<QLineEdit *>("txtInzet");
        // Only digits reach the box, at most four.
        stake->clear();
        QTest::keyClicks(stake, "9x-9.99999");
        QCOMPARE(stake->text(), QStringLiteral("9999"));

        stake->setText("99");
        QTest::mouseClick(game.findChild<QPushButton *>("cmdStart"), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Je inzet mag niet lager zijn dan tien procent van je kas.")});
        QVERIFY(stake->text().isEmpty());
        QVERIFY(game.findChild<QPushButton *>("cmdStart")->isEnabled());
        MessageBox::clearShown();

        // The whole cash on no camel: lost, and the game ends.
        stake->setText("1000");
        QTest::mouseClick(game.findChild<QPushButton *>("cmdStart"), Qt::LeftButton);
        QTRY_VERIFY(!game.isVisible());
        QCOMPARE(shownTexts(), (QStringList{QStringLiteral("Helaas, u heeft de trophy verloren."),
                                            QStringLiteral("Al uw geld is op!")}));
    }
};

WORDFOLIO_TEST(CamelRaceTests);
#include "CamelRaceTests.moc"
