// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TmpfsMount.h"

#include "memory/ReviewHistory.h"

#include <QString>

// Shared by the memory tests: answers and counts (TmpfsMount makes faults real).
namespace MemoryTest {

// Writes a whole file, failing the test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// A time given as ISO 8601 text, in UTC seconds.
qint64 utc(const char *iso);

ReviewHistory::Answer answer(qint64 dictionary, const Direction &direction, const QString &entryKey,
                             Rating rating, qint64 at);

// The direction English -> French, and the entries of a small dictionary of those two languages
// (cell 0 the page).
Direction englishToFrench();
QStringList languages();
QList<QStringList> entries();

qint64 count(const ReviewHistory &history, const char *table);
// PRAGMA quick_check of the history's connection: "ok" when sound.
QString quickCheck(const ReviewHistory &history);

} // namespace MemoryTest
