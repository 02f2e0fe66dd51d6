// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Text for a one-line box (a word box, the input dialog): line ends at the end are dropped, and
// every other line break (CR LF, LF or CR) and every tab becomes one blank. A word never holds a
// line break or a tab, which would spread it over lines of the file or columns of a table.
namespace SingleLine {

QString text(QStringView text);
bool holdsBreaks(QStringView text);

} // namespace SingleLine
