# Special-character symbols: the table and its file, symbol entry, the symbol editor.
target_sources(wordfolio_core PRIVATE
    symbols/SymbolEditorRules.cpp symbols/SymbolEditorRules.h
    symbols/SymbolEntry.cpp symbols/SymbolEntry.h
    symbols/SymbolTable.cpp symbols/SymbolTable.h
)
target_sources(wordfolio_ui PRIVATE
    symbols/ui/SymbolKeyFilter.cpp symbols/ui/SymbolKeyFilter.h
    symbols/ui/SymbolsMenu.cpp symbols/ui/SymbolsMenu.h
    symbols/ui/frmSymbols.cpp symbols/ui/frmSymbols.h
)
