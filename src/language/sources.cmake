# Sources of src/language: the interface language and the interface text tables, every caption
# and message in English and Dutch (core); the help pages, which follow the interface language (ui).
target_sources(wordfolio_core PRIVATE
    language/HelpPages.cpp language/HelpPages.h
    language/InterfaceLanguage.cpp language/InterfaceLanguage.h
    language/LanguageAware.h
    language/Mnemonics.h
    language/LoadTexts.cpp language/LoadTexts.h
    language/TextTable.h language/TextTables.h
    language/AboutTexts.cpp language/AboutTexts.h
    language/AssociateTexts.cpp language/AssociateTexts.h
    language/ButtonTexts.cpp language/ButtonTexts.h
    language/DictionaryTexts.cpp language/DictionaryTexts.h
    language/ExchangeTexts.cpp language/ExchangeTexts.h
    language/FilterTexts.cpp language/FilterTexts.h
    language/InputTexts.cpp language/InputTexts.h
    language/MainTexts.cpp language/MainTexts.h
    language/MenuTexts.cpp language/MenuTexts.h
    language/MessageTexts.cpp language/MessageTexts.h
    language/OptionsTexts.cpp language/OptionsTexts.h
    language/PropertiesTexts.cpp language/PropertiesTexts.h
    language/SearchTexts.cpp language/SearchTexts.h
    language/SelectFileTexts.cpp language/SelectFileTexts.h
    language/SplashTexts.cpp language/SplashTexts.h
    language/SymbolEditorTexts.cpp language/SymbolEditorTexts.h
    language/TestOptionsTexts.cpp language/TestOptionsTexts.h
    language/TestResultsTexts.cpp language/TestResultsTexts.h
    language/TestTexts.cpp language/TestTexts.h
    language/TipTexts.cpp language/TipTexts.h
    language/ToolbarsTexts.cpp language/ToolbarsTexts.h
)
target_sources(wordfolio_ui PRIVATE
    language/ui/Help.cpp language/ui/Help.h
)
