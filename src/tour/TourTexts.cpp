// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/TourTexts.h"

namespace Tour::TourTexts {

namespace {

struct Record {
    const char *english;
    const char *dutch;
};

constexpr Record Records[] = {
    {"&Close", "&Sluiten"},
    {"&Back", "&Terug"},
    {"&Next", "&Volgende"},
    {"This page of the tour is missing.", "Deze pagina van de rondleiding ontbreekt."},
};

} // namespace

QString text(Text which, int language)
{
    const Record &record = Records[which];
    return QString::fromUtf8(language == 1 ? record.dutch : record.english);
}

} // namespace Tour::TourTexts
