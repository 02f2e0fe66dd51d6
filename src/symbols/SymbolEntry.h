// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbols/SymbolTable.h"

#include <QList>
#include <QString>

// Typing a symbol with Ctrl+L followed by Ctrl + its key letter. The word boxes hand every key
// press over as a character code (Ctrl+A is 1, Ctrl+L is 12, a plain key its character).
class SymbolKeyState
{
public:
    static constexpr int CtrlL = 12;

    struct Outcome {
        bool armedNow = false; // this key was Ctrl+L and armed symbol entry
        bool wasArmed = false; // symbol entry was armed before this key
        QString text;          // the symbol to type; empty when nothing matches
    };

    // One key press in a word box. Ctrl+L while not armed arms; any other key disarms, and when
    // symbol entry was armed, gives the first row of the current symbol language whose key
    // letter belongs to the key.
    Outcome TranslateSymbolKey(int lastKey, const SymbolTable &table, const QString &currentLanguage);

    bool armed() const { return m_armed; }
    void disarm() { m_armed = false; }

private:
    bool m_armed = false;
};

// The symbol text bound to a key code in a symbol language: the first row, from row 0 up to the
// first row without a symbol language, whose key letter's code minus 96 equals the key code and
// whose symbol language equals the given one exactly. Empty when none matches.
QString matchSymbol(const SymbolTable &table, const QString &language, int keyCode);

// The entries of the symbols pop-up menu above its fixed "Edit symbols" entry.
struct SymbolsMenuEntry {
    enum class Kind { Group, Separator, Symbol };
    Kind kind = Kind::Separator;
    QString caption;  // the symbol language, or "ä (Ctrl + a)"
    bool checked = false;
    QString language; // a group's language; for a symbol, the language of its group
    QString text;     // a symbol entry's symbol text
};

// Builds the menu from rows 0 to count - 1: a group entry with separators at every change of
// symbol language, then one entry per symbol. A current symbol language that is empty becomes
// the first row's when there is a group; groups of the current language are checked.
QList<SymbolsMenuEntry> buildSymbolsMenu(const SymbolTable &table, QString &currentLanguage);

// Picking entry `index`: the current symbol language becomes that of the group or of the
// symbol's group; returns the symbol text to type (empty for a group or a separator).
QString pickSymbolsMenuEntry(const QList<SymbolsMenuEntry> &entries, int index, QString &currentLanguage);
