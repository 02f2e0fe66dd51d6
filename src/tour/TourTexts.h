// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Tour {

// The tour's own texts, one English and one Dutch record. The main program's text tables are not
// available here: the tour is a program of its own.
namespace TourTexts {

enum Text {
    Close,
    Back,
    Next,
    MissingPage,
};

// Any language other than 1 (Dutch) reads the English record.
QString text(Text which, int language);

} // namespace TourTexts

} // namespace Tour
