// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Qt's own texts (standard buttons, file dialogs, context menus of text boxes) in the interface
// language: Qt's "qtbase" translation for Dutch, none for English, since Qt's texts are English.
namespace QtTranslations {

// Installs the translation for language (0 English, 1 Dutch) in place of the one installed
// before. Needs a QCoreApplication. False when the Dutch file is missing; Qt then stays English.
bool apply(int language);
// The folder the translations are loaded from.
QString folder();

} // namespace QtTranslations
