// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CamelRace.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

CamelRace::StakeCheck CamelRace::checkStake(const QString &text) const
{
    const QString trimmed = text.trimmed();
    qint64 value = 0;
    if (!trimmed.isEmpty()) {
        bool ok = false;
        value = trimmed.toLongLong(&ok);
        if (!ok)
            return {StakeProblem::NotANumber, 0};
    }
    if (value > m_cash)
        return {StakeProblem::AboveCash, 0};
    if (value == 0)
        return {StakeProblem::Zero, 0};
    // At least a tenth of the cash, compared without rounding: 10 * stake against the cash.
    if (value * 10 < qint64(m_cash))
        return {StakeProblem::BelowTenth, 0};
    return {StakeProblem::None, int(value)};
}

QString CamelRace::message(StakeProblem problem)
{
    switch (problem) {
    case StakeProblem::None:
        return {};
    case StakeProblem::NotANumber:
        return u"Je inzet moet een getal zijn."_s;
    case StakeProblem::AboveCash:
        return u"Je inzet mag niet hoger zijn dan je kas."_s;
    case StakeProblem::Zero:
        return u"Je inzet mag niet 0 zijn."_s;
    case StakeProblem::BelowTenth:
        return u"Je inzet mag niet lager zijn dan tien procent van je kas."_s;
    }
    return {};
}

void CamelRace::start(int stake)
{
    reset();
    m_stake = stake;
    m_racing = true;
}

std::optional<int> CamelRace::move(double r)
{
    if (!m_racing)
        return std::nullopt;
    const int camel = m_next;
    const int step = std::clamp(int(std::floor(r * 10.0)), 0, 9) + 1;
    int &left = m_left[std::size_t(camel)];
    left -= step;
    m_next = (m_next + 1) % Camels;
    if (left <= FinishLeft) {
        left = FinishLeft;
        m_winner = camel;
        m_racing = false;
    }
    return m_winner;
}

CamelRace::Outcome CamelRace::settle(std::optional<int> chosen)
{
    Outcome outcome;
    if (!m_winner)
        return outcome;
    if (chosen && *chosen == *m_winner) {
        outcome.won = true;
        outcome.message = u"Hoera, u heeft de trophy gewonnen!"_s;
        m_cash += 5 * m_stake;
        m_bank -= m_stake;
        if (m_bank < 1) {
            outcome.ending = Ending::BankBroken;
            outcome.endingMessage = u"You won all!"_s;
        }
    } else {
        outcome.message = u"Helaas, u heeft de trophy verloren."_s;
        m_cash -= m_stake;
        m_bank += m_stake;
        if (m_cash <= 0) {
            outcome.ending = Ending::CashGone;
            outcome.endingMessage = u"Al uw geld is op!"_s;
        }
    }
    return outcome;
}

void CamelRace::reset()
{
    m_left.fill(StartLeft);
    m_next = 0;
    m_winner.reset();
    m_racing = false;
}

QString CamelRace::cashLabel() const
{
    return u"Kas $ "_s + QString::number(m_cash);
}

QString CamelRace::initialCashLabel()
{
    return u"Kas: $ 1000"_s;
}
