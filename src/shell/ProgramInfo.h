// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program says about itself: its product name, version numbers and comment text.
namespace ProgramInfo {

inline constexpr int Major = 2;
inline constexpr int Minor = 0;
inline constexpr int Revision = 270;

QString productName();
QString comments();
// Major, minor and revision joined by ".": "2.0.270".
QString versionNumber();
// The version line of the About box: the prefix ("Version:"), a blank and the number.
QString versionLine(const QString &prefix);

} // namespace ProgramInfo
