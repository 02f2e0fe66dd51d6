// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/CardKey.h"
#include "memory/ReviewHistory.h"

#include <QList>
#include <QStringList>

// The data the memory benchmarks work on: a dictionary of 10 000 entries in three languages,
// and a history of years.
namespace MemoryBenchData {

constexpr int EntryCount = 10000;
constexpr qint64 Day = 86400;

QStringList languages();
// 10 000 entries of three languages, one in ten with accented words.
const QList<QStringList> &entries();
Direction direction();

// A million reviews over the last two years of the dictionary's 10 000 cards, one in five
// wrong, and the cards' states (one in ten relearning, due from ten days ago to 80 days ahead),
// written in one transaction; the log is folded into the file afterwards, as a history that
// has been closed and opened again would be.
void fillOneMillion(ReviewHistory &history, qint64 dictionary, qint64 now);

} // namespace MemoryBenchData
