// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RandomSource.h"

#include <QDateTime>

RandomSource &RandomSource::instance()
{
    static RandomSource source;
    return source;
}

RandomSource::RandomSource()
    : m_engine(quint64(QDateTime::currentMSecsSinceEpoch()))
{
}

double RandomSource::next()
{
    if (!m_queued.isEmpty())
        return m_queued.takeFirst();
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void RandomSource::seed(quint64 value)
{
    m_engine.seed(value);
}

void RandomSource::queue(const QList<double> &values)
{
    m_queued.append(values);
}
