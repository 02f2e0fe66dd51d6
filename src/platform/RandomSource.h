// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <random>

// The program's one uniform pseudo-random generator, seeded from the time of day.
// Tests seed it to get repeatable sequences.
class RandomSource
{
public:
    static RandomSource &instance();

    // 0 <= r < 1
    double next();
    void seed(quint64 value);
    // Tests fix the next draws exactly: queued values come first, in order, then the generator.
    void queue(const QList<double> &values);
    void clearQueue() { m_queued.clear(); }

private:
    RandomSource();
    std::mt19937_64 m_engine;
    QList<double> m_queued;
};
