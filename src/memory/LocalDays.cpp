// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/LocalDays.h"

#include <QDateTime>

QDate LocalDays::dateAt(qint64 utcSeconds)
{
    return QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::LocalTime).date();
}

qint64 LocalDays::startOf(const QDate &day)
{
    return day.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
}
