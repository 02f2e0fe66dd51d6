#include "tour/TourLanguage.h"

#include <QSettings>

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
    // The main program's store, not one of the tour's own: both programs use the same file.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Wordfolio"), QStringLiteral("Wordfolio"));
    return fromStored(settings.value(QStringLiteral("Settings/APL")), defaultFor(systemLocale));
}

} // namespace Tour::TourLanguage
