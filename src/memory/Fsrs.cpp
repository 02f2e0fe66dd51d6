// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/Fsrs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double MinStability = 0.001;
constexpr double MaxStability = 36500.0;
constexpr double MaxInitialStability = 100.0;
constexpr double ShortTermCeiling = 2.0;
constexpr qint64 SecondsPerDay = 86400;
constexpr int MinutesPerDay = 1440;

// Rounds as JavaScript's Math.round does: halves go up, also for negative numbers.
double roundHalfUp(double x)
{
    const double down = std::floor(x);
    return x - down >= 0.5 ? down + 1.0 : down;
}

double round8(double x)
{
    return roundHalfUp(x * 1e8) / 1e8;
}

double clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

// The ranges FSRS-6 allows its weights. With more than one relearning step the short-term
// weights w17 and w18 get a lower ceiling, so that repeated steps cannot raise the stability of
// a forgotten card above what it had.
std::array<double, 21> clampedWeights(const std::array<double, 21> &w, qsizetype relearningSteps,
                                      bool shortTerm)
{
    static constexpr std::array<std::pair<double, double>, 21> Ranges{{
        {MinStability, MaxInitialStability}, {MinStability, MaxInitialStability},
        {MinStability, MaxInitialStability}, {MinStability, MaxInitialStability},
        {1.0, 10.0}, {0.001, 4.0}, {0.001, 4.0}, {0.001, 0.75}, {0.0, 4.5}, {0.0, 0.8},
        {0.001, 3.5}, {0.001, 5.0}, {0.001, 0.25}, {0.001, 0.9}, {0.0, 4.0}, {0.0, 1.0},
        {1.0, 6.0}, {0.0, ShortTermCeiling}, {0.0, ShortTermCeiling}, {0.0, 0.8}, {0.1, 0.8},
    }};
    auto ranges = Ranges;
    if (shortTerm)
        ranges[19].first = 0.01;
    if (relearningSteps > 1) {
        const double w11 = clamp(w[11], ranges[11].first, ranges[11].second);
        const double w13 = clamp(w[13], ranges[13].first, ranges[13].second);
        const double w14 = clamp(w[14], ranges[14].first, ranges[14].second);
        const double value =
            -(std::log(w11) + std::log(std::pow(2.0, w13) - 1.0) + w14 * 0.3) / double(relearningSteps);
        const double ceiling = clamp(round8(std::sqrt(std::max(value, 0.0))), 0.01, ShortTermCeiling);
        ranges[17].second = ceiling;
        ranges[18].second = ceiling;
    }
    std::array<double, 21> clamped{};
    for (size_t i = 0; i < w.size(); ++i)
        clamped[i] = clamp(std::isfinite(w[i]) ? w[i] : 0.0, ranges[i].first, ranges[i].second);
    return clamped;
}

qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// One step of the (re)learning steps for a rating: when the card comes back, in minutes, and the
// index of the step it is then on.
struct Step {
    int minutes = 0;
    int next = 0;
};

} // namespace

Fsrs::Fsrs()
    : Fsrs(Parameters())
{
}

Fsrs::Fsrs(const Parameters &parameters)
    : m_parameters(parameters)
{
    Parameters &p = m_parameters;
    p.w = clampedWeights(p.w, p.relearningSteps.size(), p.shortTerm);
    if (!(p.desiredRetention > 0.0 && p.desiredRetention <= 1.0))
        p.desiredRetention = 0.9;
    p.maximumIntervalDays = std::max(1, p.maximumIntervalDays);
    m_decay = -p.w[20];
    m_factor = round8(std::exp(std::log(0.9) / m_decay) - 1.0);
    m_intervalModifier = round8((std::pow(p.desiredRetention, 1.0 / m_decay) - 1.0) / m_factor);
}

int Fsrs::elapsedDays(qint64 from, qint64 to)
{
    const qint64 days = floorDiv(to, SecondsPerDay) - floorDiv(from, SecondsPerDay);
    return days > 0 ? int(std::min<qint64>(days, 1000000)) : 0;
}

double Fsrs::forgettingCurve(int elapsed, double stability) const
{
    return round8(std::pow(1.0 + m_factor * elapsed / stability, m_decay));
}

double Fsrs::retrievability(const MemoryCard &card, qint64 at) const
{
    if (card.isNew() || card.stability <= 0.0)
        return 0.0;
    return forgettingCurve(elapsedDays(card.lastReview, at), card.stability);
}

int Fsrs::nextInterval(double stability) const
{
    const double days = std::max(1.0, roundHalfUp(stability * m_intervalModifier));
    return int(std::min(days, double(m_parameters.maximumIntervalDays)));
}

double Fsrs::initDifficulty(Rating rating) const
{
    const auto &w = m_parameters.w;
    return round8(w[4] - std::exp((int(rating) - 1) * w[5]) + 1.0);
}

double Fsrs::nextDifficulty(double difficulty, Rating rating) const
{
    const auto &w = m_parameters.w;
    const double delta = -w[6] * (int(rating) - 3);
    // Linear damping: the nearer to 10, the smaller the change.
    const double damped = difficulty + round8(delta * (10.0 - difficulty) / 9.0);
    // Mean reversion towards the initial difficulty of Easy.
    const double reverted = round8(w[7] * initDifficulty(Rating::Easy) + (1.0 - w[7]) * damped);
    return clamp(reverted, 1.0, 10.0);
}

double Fsrs::recallStability(double difficulty, double stability, double recall, Rating rating) const
{
    const auto &w = m_parameters.w;
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1.0;
    const double grown = stability
        * (1.0
           + std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9])
               * (std::exp((1.0 - recall) * w[10]) - 1.0) * hardPenalty * easyBonus);
    return round8(clamp(grown, MinStability, MaxStability));
}

double Fsrs::forgetStability(double difficulty, double stability, double recall) const
{
    const auto &w = m_parameters.w;
    const double after = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1.0, w[13]) - 1.0)
        * std::exp((1.0 - recall) * w[14]);
    return round8(clamp(after, MinStability, MaxStability));
}

double Fsrs::shortTermStability(double stability, Rating rating) const
{
    const auto &w = m_parameters.w;
    const double increase = std::pow(stability, -w[19]) * std::exp(w[17] * (int(rating) - 3 + w[18]));
    // A passed review never lowers the stability.
    const double masked = rating >= Rating::Hard ? std::max(increase, 1.0) : increase;
    return round8(clamp(stability * masked, MinStability, MaxStability));
}

Fsrs::Memory Fsrs::firstMemory(Rating rating) const
{
    return {clamp(initDifficulty(rating), 1.0, 10.0),
            std::max(m_parameters.w[int(rating) - 1], 0.1)};
}

Fsrs::Memory Fsrs::nextMemory(const MemoryCard &card, int elapsed, Rating rating, double recall) const
{
    if (card.difficulty == 0.0 && card.stability == 0.0)
        return firstMemory(rating);
    const double d = std::max(card.difficulty, 1.0);
    const double s = std::max(card.stability, MinStability);
    double stability = 0.0;
    if (elapsed == 0 && m_parameters.shortTerm) {
        stability = shortTermStability(s, rating);
    } else if (rating == Rating::Again) {
        // A lapse never raises the stability above what it was (less the short-term gain).
        const auto &w = m_parameters.w;
        const double shortTermGain = m_parameters.shortTerm ? w[17] * w[18] : 0.0;
        const double ceiling = round8(s / std::exp(shortTermGain));
        stability = clamp(ceiling, MinStability, forgetStability(d, s, recall));
    } else {
        stability = recallStability(d, s, recall, rating);
    }
    return {nextDifficulty(d, rating), stability};
}

MemoryCard Fsrs::review(const MemoryCard &card, Rating rating, qint64 reviewedAt) const
{
    const int elapsed = card.isNew() || card.lastReview == 0 ? 0 : elapsedDays(card.lastReview, reviewedAt);
    return m_parameters.shortTerm ? reviewWithSteps(card, rating, reviewedAt, elapsed)
                                  : reviewLongTerm(card, rating, reviewedAt, elapsed);
}

template<size_t N>
void Fsrs::capIntervals(std::array<int, N> &days) const
{
    // Keeping the ratings' intervals apart must not carry one past the maximum: at the maximum
    // the ratings share it.
    for (int &d : days)
        d = std::min(d, m_parameters.maximumIntervalDays);
}

MemoryCard Fsrs::reviewLongTerm(const MemoryCard &card, Rating rating, qint64 at, int elapsed) const
{
    // Every rating's outcome is worked out, so that the intervals keep their order:
    // Again < Hard < Good < Easy.
    const double recall = card.isNew() ? 0.0 : forgettingCurve(elapsed, std::max(card.stability, MinStability));
    std::array<Memory, 4> memory{};
    std::array<int, 4> days{};
    for (int r = 0; r < 4; ++r) {
        const Rating each = Rating(r + 1);
        memory[r] = card.isNew() ? firstMemory(each) : nextMemory(card, elapsed, each, recall);
        days[r] = nextInterval(memory[r].stability);
    }
    days[0] = std::min(days[0], days[1]);
    days[1] = std::max(days[1], days[0] + 1);
    days[2] = std::max(days[2], days[1] + 1);
    days[3] = std::max(days[3], days[2] + 1);
    capIntervals(days);

    const int r = int(rating) - 1;
    MemoryCard next = card;
    next.difficulty = memory[r].difficulty;
    next.stability = memory[r].stability;
    next.state = CardState::Review;
    next.step = 0;
    next.repetitions = card.repetitions + 1;
    next.lastReview = at;
    next.scheduledDays = days[r];
    next.due = at + qint64(days[r]) * SecondsPerDay;
    if (rating == Rating::Again && !card.isNew())
        ++next.lapses;
    return next;
}

bool Fsrs::applySteps(const MemoryCard &card, Rating rating, CardState toState, qint64 at, MemoryCard &next) const
{
    const bool relearning = card.state == CardState::Relearning || card.state == CardState::Review;
    const QList<std::chrono::minutes> &steps =
        relearning ? m_parameters.relearningSteps : m_parameters.learningSteps;
    const int count = int(steps.size());
    const int current = std::max(0, card.step);
    auto minutesOf = [&steps](int i) { return int(std::max<qint64>(0, steps.at(i).count())); };

    std::optional<Step> step;
    if (count > 0 && current < count) {
        if (card.state == CardState::Review) {
            if (rating == Rating::Again)
                step = Step{minutesOf(current), 0};
        } else if (rating == Rating::Again) {
            step = Step{minutesOf(0), 0};
        } else if (rating == Rating::Hard) {
            const int minutes = count == 1 ? int(roundHalfUp(minutesOf(0) * 1.5))
                                           : int(roundHalfUp((minutesOf(0) + minutesOf(1)) / 2.0));
            step = Step{minutes, current};
        } else if (rating == Rating::Good && current + 1 < count && minutesOf(current + 1) > 0) {
            step = Step{minutesOf(current + 1), current + 1};
        }
    }

    const int minutes = step ? step->minutes : 0;
    const int nextStep = step ? step->next : 0;
    if (minutes > 0 && minutes < MinutesPerDay) {
        next.state = toState;
        next.step = nextStep;
        next.scheduledDays = 0;
        next.due = at + qint64(minutes) * 60;
        return true;
    }
    next.state = CardState::Review;
    if (minutes >= MinutesPerDay) {
        next.step = nextStep;
        next.scheduledDays = minutes / MinutesPerDay;
        next.due = at + qint64(minutes) * 60;
        return true;
    }
    next.step = 0;
    return false;
}

MemoryCard Fsrs::reviewWithSteps(const MemoryCard &card, Rating rating, qint64 at, int elapsed) const
{
    MemoryCard next = card;
    next.repetitions = card.repetitions + 1;
    next.lastReview = at;

    auto graduate = [&](int days) {
        next.scheduledDays = days;
        next.due = at + qint64(days) * SecondsPerDay;
    };

    if (card.state != CardState::Review) {
        const Memory memory = card.isNew() ? firstMemory(rating)
                                           : nextMemory(card, elapsed, rating,
                                                        forgettingCurve(elapsed, std::max(card.stability, MinStability)));
        next.difficulty = memory.difficulty;
        next.stability = memory.stability;
        const CardState toState = card.isNew() ? CardState::Learning : card.state;
        if (!applySteps(card, rating, toState, at, next))
            graduate(nextInterval(next.stability));
        return next;
    }

    const double recall = forgettingCurve(elapsed, std::max(card.stability, MinStability));
    if (rating == Rating::Again) {
        const Memory memory = nextMemory(card, elapsed, rating, recall);
        next.difficulty = memory.difficulty;
        next.stability = memory.stability;
        ++next.lapses;
        if (!applySteps(card, rating, CardState::Relearning, at, next))
            graduate(nextInterval(next.stability));
        return next;
    }

    // Hard, Good and Easy keep their intervals in order: Hard <= Good < Easy.
    std::array<Memory, 3> memory{};
    std::array<int, 3> days{};
    for (int r = 0; r < 3; ++r) {
        memory[r] = nextMemory(card, elapsed, Rating(r + 2), recall);
        days[r] = nextInterval(memory[r].stability);
    }
    days[0] = std::min(days[0], days[1]);
    days[1] = std::max(days[1], days[0] + 1);
    days[2] = std::max(days[2], days[1] + 1);
    capIntervals(days);
    const int r = int(rating) - 2;
    next.difficulty = memory[r].difficulty;
    next.stability = memory[r].stability;
    next.state = CardState::Review;
    next.step = 0;
    graduate(days[r]);
    return next;
}
