// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The active interface language APL: 0 English, 1 Dutch, never anything else. Every text lookup
// of the tables uses it as its record index. Process-wide, for the whole run.
qint16 APL();

// Sets the interface language; any value but 1 means English, so no text lookup can fall
// outside the two records.
void setInterfaceLanguage(int language);
