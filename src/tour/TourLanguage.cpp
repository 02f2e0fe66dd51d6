// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/TourLanguage.h"

#include "platform/SettingsStore.h"

namespace Tour::TourLanguage {

qint16 defaultFor(const QLocale &systemLocale)
{
    const bool dutchNetherlands = systemLocale.language() == QLocale::Dutch
        && systemLocale.territory() == QLocale::Netherlands;
    return dutchNetherlands ? Dutch : English;
}

qint16 fromStored(const QVariant &stored, qint16 defaultLanguage)
{
    if (!stored.isValid())
        return defaultLanguage;
    bool ok = false;
    const int value = stored.toString().trimmed().toInt(&ok);
    if (ok && value == Dutch)
        return Dutch;
    return English;
}

qint16 read(const QLocale &systemLocale)
{
    // The main program's store, read by the same reader: both programs use the same file.
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("APL");
    const QVariant stored = SettingsStore::contains(section, key) ? QVariant(SettingsStore::read(section, key, {}))
                                                                  : QVariant();
    return fromStored(stored, defaultFor(systemLocale));
}

} // namespace Tour::TourLanguage
