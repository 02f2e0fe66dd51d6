// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

// Calendar days of the learning memory are the user's days: dates in the local time zone of the
// system (TZ), with their own length across a change to or from summer time. Times are UTC
// seconds since 1970-01-01.
namespace LocalDays {

// The local date at a time.
QDate dateAt(qint64 utcSeconds);
// The first second of a local date (where midnight does not exist, the first hour that does).
qint64 startOf(const QDate &day);

} // namespace LocalDays
