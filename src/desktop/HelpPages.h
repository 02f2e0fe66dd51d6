// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the help pages live: one folder per interface language in the program folder, "Help0"
// (English) and "Help1" (Dutch), each with a start page and one page per topic.
namespace HelpPages {

inline constexpr char StartPage[] = "index.htm";

// Every topic page a window opens.
QStringList topics();
// The help folder of an interface language (any value but 1 gives English).
QString folder(int language);
// The page of a topic in that language; an empty topic gives the start page.
QString pagePath(int language, const QString &topic);

} // namespace HelpPages
