// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QVariant>

namespace Tour {

// The interface language of the tour: the one the main program stores in Settings/APL, or, when
// nothing is stored, Dutch on a Dutch (Netherlands) system and English everywhere else.
namespace TourLanguage {

constexpr qint16 English = 0;
constexpr qint16 Dutch = 1;

// Dutch only for Dutch as used in the Netherlands; Dutch as used in Belgium gives English.
qint16 defaultFor(const QLocale &systemLocale);

// An invalid stored value means nothing is stored. A stored value that is not 0 or 1 (another
// number, or no number at all) gives English: only two records of texts and pages exist.
qint16 fromStored(const QVariant &stored, qint16 defaultLanguage);

// Reads Settings/APL from the main program's per-user settings store.
qint16 read(const QLocale &systemLocale);

} // namespace TourLanguage

} // namespace Tour
