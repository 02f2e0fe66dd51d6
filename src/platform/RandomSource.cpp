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
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

void RandomSource::seed(quint64 value)
{
    m_engine.seed(value);
}
