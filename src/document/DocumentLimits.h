// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The limits of the open documents.
namespace DocumentLimits {

inline constexpr qint16 MaxEntries = 9999; // adding stops above this many entries
inline constexpr qint16 MaxDocuments = 5;  // open dictionary windows at a time

} // namespace DocumentLimits
