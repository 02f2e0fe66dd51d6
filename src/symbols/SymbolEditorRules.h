// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

// The rules of the symbol editor that need no window.
namespace SymbolEditorRules {

// The character chooser runs from 0 (code 255) to 255 (code 0); it starts at 63, "À".
inline constexpr int ChooserStart = 63;
QString chooserCharacter(int chooserValue);

// The key-letter box takes "a" to "y" only; the editing keys are left to the box.
bool isKeyLetter(QChar c);

// What OK finds wrong, in the order it checks. An unusable symbol or language name holds a
// control character (a line break, a tab) or one the symbol file (Windows-1252) cannot hold.
enum class Problem { None, NoLanguage, UnusableLanguage, NoSymbol, NoShortcut, UnusableSymbol };
Problem check(const QString &language, const QString &symbol, const QString &key);

} // namespace SymbolEditorRules
