// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How well a question was answered, as FSRS rates a review.
//
// The self-test rates its answers so: a wrong answer is Again; a right answer given with a
// hint, or a wrong one the learner counted as right ("Count as right"), is Hard; a right answer
// is Good. Easy is not given by the test, but the scheduler takes it.
enum class Rating : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The rating of one answer of the self-test (see Rating).
constexpr Rating ratingForAnswer(bool right, bool helped)
{
    if (!right)
        return Rating::Again;
    return helped ? Rating::Hard : Rating::Good;
}

// Where a card stands: never reviewed (New), in its first short steps (Learning), scheduled in
// days (Review), or back in short steps after a lapse (Relearning).
enum class CardState : int { New = 0, Learning = 1, Review = 2, Relearning = 3 };

// The scheduling state of one card: one entry of a dictionary asked in one direction. Times are
// UTC seconds since 1970-01-01.
struct MemoryCard {
    CardState state = CardState::New;
    double stability = 0.0;  // days until recall falls to 90 %
    double difficulty = 0.0; // 1 to 10
    int step = 0;            // index into the learning or relearning steps
    int repetitions = 0;
    int lapses = 0;          // how often a card in Review was answered Again
    qint64 due = 0;
    qint64 lastReview = 0;   // 0 while New
    int scheduledDays = 0;   // the interval last given in days, 0 for a short step

    bool isNew() const { return state == CardState::New; }
};
