// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The symbol file "symbols.sbl": in the per-user data folder for an installed copy and for a
// program folder that cannot be written, otherwise in the program folder.
QString SymbolFilePath();

struct SymbolFileWrite {
    bool ok = true;
    QString path;
    QString errorString; // the system's reason when not ok
};

// What loading the symbol file came to, beyond reading it, for telling the user. Only a file
// that reads fine or is missing is ever written over: a damaged one is first kept aside under
// another name, and one that cannot be read at all, or not be kept, is left as it is for the
// whole run (SaveSymbols then writes nothing).
struct SymbolLoad {
    enum class Outcome {
        Read,           // the file's symbols
        Created,        // no file: the standard symbols, now written
        NotWritten,     // no file, and it could not be written: the standard symbols in memory
        DamagedKept,    // the file was damaged; it is now keptAs, and the standard symbols are used
        DamagedNotKept, // the file is damaged and could not be kept aside; it is left as it is
        NotReadable,    // the file cannot be read; it is left as it is
    };
    Outcome outcome = Outcome::Read;
    QString path;
    QString keptAs;
    QString errorString; // the system's reason for NotWritten, DamagedNotKept and NotReadable
};

// Fills the table from the symbol file; whatever happens, the table holds usable symbols
// afterwards (the file's, or the standard set).
SymbolLoad LoadSymbols();
// Writes the table to the symbol file; the old file stays as it was when this fails.
SymbolFileWrite SaveSymbols();
// Writes the standard symbol file over any existing one and loads it.
SymbolFileWrite WriteDefaultSymbols();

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
