// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/CardKey.h"
#include "memory/ReviewHistory.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The questions of a test that uses the learning memory: for a dictionary's current entries and
// a direction, the entries due now, most overdue first (in list order where equally due), then
// the new entries (no card yet) in list order, up to the day's limit of new entries. Cards of the
// same direction of this dictionary first reviewed earlier today (local time) count against the
// limit. Blank entries are left out, and of entries that are one card (the same words) only the
// first is listed.
class DueList
{
public:
    static constexpr int DefaultNewPerDay = 20;
    static constexpr qint64 LearnAheadSeconds = 20 * 60;

    struct Item {
        int entry = -1;   // index into the entries given
        bool isNew = false;
        qint64 due = 0;   // UTC seconds; 0 for a new entry
    };

    // From the history: entries as the dictionary model holds them (cell 0 the page), now in
    // UTC seconds.
    static QList<Item> build(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                             const QList<QStringList> &entries, const Direction &direction, qint64 now,
                             int newPerDay = DefaultNewPerDay);

    // The questions of Learn and the count "due today": as build(), with every card that falls
    // due before the end of today (local time), or within LearnAheadSeconds of now, counted as
    // due, so that the day's reviews and a word in its short steps of a few minutes come up in
    // the same sitting, also just before midnight.
    static QList<Item> forToday(const ReviewHistory &history, qint64 dictionary, const QStringList &languages,
                                const QList<QStringList> &entries, const Direction &direction, qint64 now,
                                int newPerDay = DefaultNewPerDay);

    // The same from the entry keys (EntryKeyMaker::keys), the cards, and how many new entries
    // the day allows in all (the cards' introduced() count against them).
    static QList<Item> build(const QStringList &keys, const ReviewHistory::DueCards &cards, int newPerDay);
};
