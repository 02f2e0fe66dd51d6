// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The ISO 639-1 code of a language named in English, in Dutch or in the language itself:
// "French", "Frans" and "Français" give "fr". Capitals and blanks around the name do not count.
// Empty for a name that is not a known language.
QString languageCode(const QString &name);
