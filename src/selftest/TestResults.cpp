// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/TestResults.h"

#include "selftest/TestRun.h"

int TestResultFigures::judgementBand() const
{
    const int p = judgementScore;
    if (p > 100)
        return 5;
    if (p > 90)
        return 4;
    if (p > 70)
        return 3;
    if (p > 50)
        return 2;
    if (p > 20)
        return 1;
    return 0;
}

TestResultFigures computeTestResults(int correct, int wrong, int asked)
{
    TestResultFigures figures;
    if (correct > 0) {
        figures.correctPercent = TestRun::percentage(correct, asked);
        figures.wrongPercent = 100 - figures.correctPercent;
    }
    figures.judgementScore = figures.correctPercent;
    figures.hasWrongWords = wrong > 0;
    if (wrong == 0 && correct == 0) {
        figures.judgementScore = 101;
        figures.wrongPercent = 0;
    }
    return figures;
}
