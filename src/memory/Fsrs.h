// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/MemoryCard.h"

#include <QList>

#include <array>
#include <chrono>

// The FSRS-6 scheduler (Free Spaced Repetition Scheduler, version 6): from a card's state, the
// time of a review and its rating, the card's next state and due time. No fuzz is applied, so
// the same history always gives the same schedule.
//
// The memory model: stability S (days until the probability of recall R falls to 90 %) and
// difficulty D (1 to 10), with the forgetting curve R(t, S) = (1 + f t / S)^-w20, where
// f = 0.9^(-1 / w20) - 1, t in whole days. The interval for the desired retention r is
// S / f (r^(-1 / w20) - 1) days, rounded to whole days, at least 1 and at most
// maximumIntervalDays. Reviews are counted in days by UTC date: a review on the next UTC date is
// one day later, whatever the hour.
//
// With shortTerm on, a new card and a lapsed one first go through short steps (learningSteps,
// relearningSteps): Again goes back to the first step, Hard repeats the current one (at the mean
// of the first two steps, or 1.5 times a single step), Good moves to the next one, and past the
// last step (or on Easy) the card graduates to Review with an interval in days. A review on the
// same UTC day as the one before changes the stability by the short-term formula
// (w17, w18, w19). With shortTerm off every review is scheduled in days.
//
// Values are rounded as the published implementation rounds them (8 decimals at each step),
// so its schedules are reproduced exactly. One difference: that implementation keeps the
// intervals of Hard, Good and Easy at least a day apart even past the maximum interval; here
// the maximum holds for every rating.
class Fsrs
{
public:
    struct Parameters {
        // The 21 default weights of FSRS-6.
        static constexpr std::array<double, 21> DefaultWeights{
            0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
            1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

        std::array<double, 21> w = DefaultWeights;
        double desiredRetention = 0.9; // above 0, at most 1
        int maximumIntervalDays = 36500;
        bool shortTerm = true;
        // Steps shorter than a day keep the card in (re)learning; a step of a day or more
        // schedules it as Review at that time.
        QList<std::chrono::minutes> learningSteps{std::chrono::minutes(1), std::chrono::minutes(10)};
        QList<std::chrono::minutes> relearningSteps{std::chrono::minutes(1), std::chrono::minutes(10)};
    };

    // The product's settings: default weights, retention 0.9, steps 1 m and 10 m for learning
    // and for relearning.
    Fsrs();
    // The weights are clamped to the ranges FSRS allows; a retention outside (0, 1] becomes 0.9.
    explicit Fsrs(const Parameters &parameters);

    const Parameters &parameters() const { return m_parameters; }

    // The card after a review at reviewedAt (UTC seconds) with this rating. A review earlier
    // than the card's last one counts as on the same day.
    MemoryCard review(const MemoryCard &card, Rating rating, qint64 reviewedAt) const;

    // The probability of recall of a reviewed card at a time (UTC seconds), from 0 to 1; 0 for
    // a new card.
    double retrievability(const MemoryCard &card, qint64 at) const;

    // Whole UTC dates from one time to another (negative differences count as 0).
    static int elapsedDays(qint64 from, qint64 to);

private:
    struct Memory {
        double difficulty;
        double stability;
    };

    Memory nextMemory(const MemoryCard &card, int elapsed, Rating rating, double recall) const;
    Memory firstMemory(Rating rating) const;
    double forgettingCurve(int elapsed, double stability) const;
    int nextInterval(double stability) const;
    template<size_t N>
    void capIntervals(std::array<int, N> &days) const;
    double initDifficulty(Rating rating) const;
    double nextDifficulty(double difficulty, Rating rating) const;
    double recallStability(double difficulty, double stability, double recall, Rating rating) const;
    double forgetStability(double difficulty, double stability, double recall) const;
    double shortTermStability(double stability, Rating rating) const;

    MemoryCard reviewLongTerm(const MemoryCard &card, Rating rating, qint64 at, int elapsed) const;
    MemoryCard reviewWithSteps(const MemoryCard &card, Rating rating, qint64 at, int elapsed) const;
    // Sets the state, step and due time of next from the steps; false when no step applies
    // and the card graduates (state Review, interval still to be set).
    bool applySteps(const MemoryCard &card, Rating rating, CardState toState, qint64 at,
                    MemoryCard &next) const;

    Parameters m_parameters;
    double m_decay = 0.0;
    double m_factor = 0.0;
    double m_intervalModifier = 1.0;
};
