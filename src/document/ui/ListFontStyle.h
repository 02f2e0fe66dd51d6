// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

struct ListFont;

// The font a word list is shown in, from the stored choice. A size that is no number, or none a
// screen can show, gives the standard 8 points rather than failing the window.
QFont toQFont(const ListFont &font);
