// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include <optional>

// The user's default language as a Windows language identifier (primary language in the low ten
// bits, sub-language above them), derived from the system locale. Only the Dutch identifiers
// matter to the program: 0x0413 (Dutch, Netherlands) chooses the Dutch interface by default,
// 0x0813 (Dutch, Belgium) and everything else the English one.
namespace SystemLanguage {

constexpr quint16 DutchNetherlands = 0x0413;
constexpr quint16 DutchBelgium = 0x0813;
constexpr quint16 EnglishUnitedStates = 0x0409;

quint16 languageIdFor(const QLocale &locale);
quint16 userDefaultLanguageId();
// 1 (Dutch) for Dutch as used in the Netherlands, otherwise 0 (English).
qint16 defaultInterfaceLanguage();

// Test seam: pretend the system runs in this locale (std::nullopt: the real one).
void setLocaleOverride(std::optional<QLocale> locale);

} // namespace SystemLanguage
