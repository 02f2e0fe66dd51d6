// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// A dictionary's choices for the self-test: which languages are shown as the question (given)
// and which must be answered (asked), indexed by language 0 to 9 (language i is model column
// i + 1), and the text last confirmed in the pages box.
struct TestSelection {
    static constexpr int LanguageCount = 10;

    std::array<bool, LanguageCount> given{};
    std::array<bool, LanguageCount> asked{};
    QString pages;

    // The start for a newly claimed slot: language 0 given, language 1 asked. Pages stay.
    void resetFlags()
    {
        given.fill(false);
        asked.fill(false);
        given[0] = true;
        asked[1] = true;
    }

    friend bool operator==(const TestSelection &, const TestSelection &) = default;
};
