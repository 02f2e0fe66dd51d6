# Special-character symbols: the table and its file, symbol entry, the symbol editor.
target_sources(wordfolio_core PRIVATE
    symbols/SymbolTable.cpp symbols/SymbolTable.h
)
