// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the results of a test say: the two percentages and the judgement band.
struct TestResultFigures {
    int correctPercent = 0; // p, or 0 when nothing was right
    int wrongPercent = 100;
    int judgementScore = 0; // p; 101 when nothing was checked
    bool hasWrongWords = false;

    // Judgement band 0 (0 to 20), 1 (21 to 50), 2 (51 to 70), 3 (71 to 90), 4 (91 to 100) or
    // 5 (nothing to judge).
    int judgementBand() const;
};

TestResultFigures computeTestResults(int correct, int wrong, int asked);
