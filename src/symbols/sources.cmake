# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/symbols: special-character symbols: the table and its file, symbol entry, the symbol editor.
set(symbols_core
    SymbolEditorRules.cpp SymbolEditorRules.h
    SymbolEntry.cpp SymbolEntry.h
    SymbolTable.cpp SymbolTable.h
)
set(symbols_ui
    ui/SymbolKeyFilter.cpp ui/SymbolKeyFilter.h
    ui/SymbolsMenu.cpp ui/SymbolsMenu.h
    ui/frmSymbols.cpp ui/frmSymbols.h
)
