// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/Fsrs.h"

// The learner's choices for the learning memory, kept with the other options in the settings
// (section Settings): DesiredRetention, the share of words the learner wants to still know when
// they come back, in percent; NewWordsPerDay, how many new words Learn brings in a day.
struct LearningSettings {
    static constexpr int MinRetention = 70;
    static constexpr int MaxRetention = 99;
    static constexpr int DefaultRetention = 90;
    static constexpr int MaxNewPerDay = 999;
    static constexpr int DefaultNewPerDay = 20;

    int retentionPercent = DefaultRetention;
    int newPerDay = DefaultNewPerDay;

    // The stored choices; a text that is no number gives the default, a number out of range
    // the nearest value in range.
    static LearningSettings read();
    void write() const;

    // The FSRS-6 scheduler for the desired retention, with the product's other parameters.
    Fsrs scheduler() const;

    friend bool operator==(const LearningSettings &, const LearningSettings &) = default;
};
