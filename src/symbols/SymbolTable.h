#pragma once

#include "platform/SettingValue.h"

#include <QString>

#include <array>

// A special character bound to Ctrl+L, Ctrl+key within its symbol language.
struct Symbol {
    QString language; // group name, e.g. "Frans"; empty marks the end of the used rows
    QString text;     // the character typed
    QString key;      // one lower-case letter

    bool operator==(const Symbol &) const = default;
};

// The process-wide symbol table: up to 100 rows in file order, and the number of used rows.
struct SymbolTable {
    static constexpr int Capacity = 100;
    std::array<Symbol, Capacity> rows;
    qint16 count = 0;

    void clear();
};

SymbolTable &Symbols();
// The current symbol language: the group whose symbols Ctrl+L, Ctrl+key types and the symbols
// menu shows. Process-wide, like the table.
QString &CurrentSymbolLanguage();

// The symbol file cannot be written; at start-up this leads to the offer to repair the settings.
class SymbolFileError : public StartupFailure
{
public:
    using StartupFailure::StartupFailure;
};

// The symbol file "symbols.sbl": in the per-user data folder for an installed copy and for a
// program folder that cannot be written, otherwise in the program folder.
QString SymbolFilePath();

// Fills the table from the symbol file. A missing, unreadable or inconsistent file is replaced
// by the default set without a message. Throws SymbolFileError when even the default file cannot
// be written.
void LoadSymbols();
// Writes the table to the symbol file; returns false when it could not be written (the old file
// then stays as it was).
bool SaveSymbols();
// Writes the default symbol file over any existing one and loads it. Throws SymbolFileError when
// the file cannot be written.
void WriteDefaultSymbols();

// The value a symbol file keeps for this text and gives back on reading: a line break (CR or
// LF) and a character Windows-1252 cannot hold are each written as "?", so every row stays on
// its own three lines whatever the texts hold.
QString storedSymbolValue(const QString &value);

// Text of a symbol file for these rows (Windows-1252, CR LF).
QByteArray serializeSymbols(const SymbolTable &table);
// Reads a symbol file's bytes; false when they are inconsistent (count not a number, negative or
// above 100, or fewer value lines than the count promises). Each value is its whole line, so a
// comma, a double quote or a leading blank survives a save and a reload.
bool parseSymbols(QByteArrayView bytes, SymbolTable &table);
