// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemLanguage.h"

namespace {

std::optional<QLocale> &localeOverride()
{
    static std::optional<QLocale> value;
    return value;
}

constexpr quint16 makeLangId(quint16 primary, quint16 sub)
{
    return quint16((sub << 10) | primary);
}

} // namespace

namespace SystemLanguage {

quint16 languageIdFor(const QLocale &locale)
{
    // Sub-language 1 is the language's main country, 2 the second one, 0 unknown.
    switch (locale.language()) {
    case QLocale::Dutch:
        if (locale.territory() == QLocale::Netherlands)
            return makeLangId(0x13, 1);
        if (locale.territory() == QLocale::Belgium)
            return makeLangId(0x13, 2);
        return makeLangId(0x13, 0);
    case QLocale::English:
        if (locale.territory() == QLocale::UnitedStates)
            return makeLangId(0x09, 1);
        if (locale.territory() == QLocale::UnitedKingdom)
            return makeLangId(0x09, 2);
        return makeLangId(0x09, 0);
    case QLocale::German:
        return makeLangId(0x07, locale.territory() == QLocale::Germany ? 1 : 0);
    case QLocale::French:
        return makeLangId(0x0C, locale.territory() == QLocale::France ? 1 : 0);
    default:
        return makeLangId(0x00, 1); // neutral, user default
    }
}

quint16 userDefaultLanguageId()
{
    return languageIdFor(localeOverride().value_or(QLocale::system()));
}

qint16 defaultInterfaceLanguage()
{
    return userDefaultLanguageId() == DutchNetherlands ? 1 : 0;
}

void setLocaleOverride(std::optional<QLocale> locale)
{
    localeOverride() = std::move(locale);
}

} // namespace SystemLanguage
