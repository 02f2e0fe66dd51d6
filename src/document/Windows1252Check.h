// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryCells.h"

#include <QList>
#include <QStringList>

// The texts of a dictionary that a .vcb file cannot hold as they stand, because they hold a
// character outside Windows-1252: the column headers first, then the cells in list order, each
// text once, at most limit of them. Empty when the whole dictionary can be saved unchanged.
QStringList textsOutsideWindows1252(const QStringList &headers, const QList<QStringList> &entries, int limit);
// The same over the words as a dictionary holds them, without a string per cell.
QStringList textsOutsideWindows1252(const QStringList &headers, const DictionaryCells &cells, int limit);
