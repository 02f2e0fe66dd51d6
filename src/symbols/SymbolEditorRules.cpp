// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/SymbolEditorRules.h"

#include "platform/Windows1252.h"
#include "symbols/SymbolTable.h"

namespace SymbolEditorRules {

QString chooserCharacter(int chooserValue)
{
    const char code = char(255 - qBound(0, chooserValue, 255));
    return Windows1252::decode(QByteArrayView(&code, 1));
}

bool isKeyLetter(QChar c)
{
    return c >= u'a' && c <= u'y';
}

namespace {

// Whether the symbol file stores the text as it is: no control character, nothing outside its
// code page.
bool storable(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return storedSymbolValue(text) == text;
}

} // namespace

Problem check(const QString &language, const QString &symbol, const QString &key)
{
    if (language.isEmpty())
        return Problem::NoLanguage;
    if (!storable(language))
        return Problem::UnusableLanguage;
    if (symbol.isEmpty())
        return Problem::NoSymbol;
    if (key.isEmpty())
        return Problem::NoShortcut;
    if (!storable(symbol))
        return Problem::UnusableSymbol;
    return Problem::None;
}

} // namespace SymbolEditorRules
