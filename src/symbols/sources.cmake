# Special-character symbols: the table and its file, symbol entry, the symbol editor.
target_sources(wordfolio_core PRIVATE
    symbols/SymbolEditorRules.cpp symbols/SymbolEditorRules.h
    symbols/SymbolEntry.cpp symbols/SymbolEntry.h
    symbols/SymbolTable.cpp symbols/SymbolTable.h
)
