// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/CardKey.h"

#include <QDate>
#include <QList>
#include <QStringList>

class ReviewHistory;

// The figures of the statistics window, as plain values to draw or show as a table. Days are
// local dates (the system's time zone, see LocalDays); times are UTC seconds. A dictionary id of
// 0 means every dictionary. Each query counts over the indexes only, so a history of a million
// reviews answers in milliseconds. A history that is not open gives zeros.
class HistoryStatistics
{
public:
    // A card counts as known from this stability (days until recall falls to 90 %) on.
    static constexpr double KnownStability = 21.0;

    struct Day {
        QDate date;
        int reviews = 0;
        int correct = 0;
        // The share of right answers, 0 to 1; 0 on a day without reviews.
        double correctShare() const { return reviews > 0 ? double(correct) / reviews : 0.0; }
    };

    struct DueDay {
        QDate date;
        int due = 0; // the first day also counts every card overdue by then
    };

    struct EntryCounts {
        int newEntries = 0; // no card yet
        int learning = 0;   // in Learning or Relearning, or a stability under KnownStability
        int known = 0;      // in Review with a stability of KnownStability or more
    };

    explicit HistoryStatistics(const ReviewHistory &history);

    // Whether any answer has been recorded (of the dictionary, or of any with 0).
    bool hasReviews(qint64 dictionary = 0) const;

    // The reviews and right answers of each of the last `days` days, the oldest first and today
    // last.
    QList<Day> reviewsPerDay(qint64 now, int days = 30, qint64 dictionary = 0) const;
    // How many cards fall due on each of the next `days` days, today first.
    QList<DueDay> dueForecast(qint64 now, int days = 30, qint64 dictionary = 0) const;
    // How the dictionary's current entries stand in a direction (entries as the dictionary model
    // holds them; blank entries are left out, entries with the same words count once).
    EntryCounts entryCounts(qint64 dictionary, const QStringList &languages, const QList<QStringList> &entries,
                            const Direction &direction) const;

private:
    const ReviewHistory &m_history;
};
