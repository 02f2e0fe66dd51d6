// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

// The rules of the camel race betting game: the player's cash against the bank, the stake
// checks, the race itself and the settling of a bet. No window and no clock: the window drives
// a race one camel move at a time and shows what this reports.
class CamelRace
{
public:
    static constexpr int Camels = 5;
    static constexpr int StartLeft = 384;  // left edge of every camel before a race, in pixels
    static constexpr int FinishLeft = 24;  // a camel whose left edge reaches this has won
    static constexpr int StartCash = 1000;
    static constexpr int StartBank = 1000000;

    explicit CamelRace(int cash = StartCash, int bank = StartBank)
        : m_cash(cash)
        , m_bank(bank)
    {
    }

    enum class StakeProblem { None, NotANumber, AboveCash, Zero, BelowTenth };
    struct StakeCheck {
        StakeProblem problem = StakeProblem::None;
        int stake = 0; // the accepted stake when problem is None
    };
    // Checks the text of the stake box against the cash, in the game's order: above the cash,
    // zero, less than a tenth of the cash. An empty box counts as 0.
    StakeCheck checkStake(const QString &text) const;
    // The message for a refused stake; empty for None.
    static QString message(StakeProblem problem);

    enum class Ending { None, BankBroken, CashGone };
    struct Outcome {
        bool won = false;
        QString message;       // "Hoera ..." or "Helaas ..."
        Ending ending = Ending::None;
        QString endingMessage; // shown after the first one when the game ends
    };

    int cash() const { return m_cash; }
    int bank() const { return m_bank; }
    int stake() const { return m_stake; }
    bool racing() const { return m_racing; }
    int left(int camel) const { return m_left.at(std::size_t(camel)); }
    // The camel that moves next.
    int nextCamel() const { return m_next; }
    std::optional<int> winner() const { return m_winner; }

    // Starts a race for an accepted stake; every camel stands at the start.
    void start(int stake);
    // Moves the next camel by a step drawn from r (0 <= r < 1): 1 to 10 pixels to the left.
    // Gives the winner when this move finished the race (it is placed exactly at the finish).
    std::optional<int> move(double r);
    // Settles the finished race for the chosen camel (none: the stake is lost).
    Outcome settle(std::optional<int> chosen);
    // Back to the start for the next race.
    void reset();

    // Text of the cash label after a race.
    QString cashLabel() const;
    static QString initialCashLabel();

private:
    int m_cash = StartCash;
    int m_bank = StartBank;
    int m_stake = 0;
    bool m_racing = false;
    int m_next = 0;
    std::array<int, Camels> m_left{StartLeft, StartLeft, StartLeft, StartLeft, StartLeft};
    std::optional<int> m_winner;
};
