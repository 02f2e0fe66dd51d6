# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/texts: every caption and message of the program in English and Dutch (the
# interface text tables), and switching the interface language at run time.
set(texts_core
    AboutTexts.cpp AboutTexts.h
    AssociateTexts.cpp AssociateTexts.h
    ButtonTexts.cpp ButtonTexts.h
    DictionaryTexts.cpp DictionaryTexts.h
    ExchangeTexts.cpp ExchangeTexts.h
    FilterTexts.cpp FilterTexts.h
    InputTexts.cpp InputTexts.h
    InterfaceLanguage.cpp InterfaceLanguage.h
    LanguageAware.h
    LoadTexts.cpp LoadTexts.h
    MainTexts.cpp MainTexts.h
    MemoryTexts.cpp MemoryTexts.h
    MenuTexts.cpp MenuTexts.h
    MessageTexts.cpp MessageTexts.h
    Mnemonics.h
    OptionsTexts.cpp OptionsTexts.h
    PropertiesTexts.cpp PropertiesTexts.h
    SearchTexts.cpp SearchTexts.h
    SelectFileTexts.cpp SelectFileTexts.h
    SplashTexts.cpp SplashTexts.h
    SymbolEditorTexts.cpp SymbolEditorTexts.h
    TestOptionsTexts.cpp TestOptionsTexts.h
    TestResultsTexts.cpp TestResultsTexts.h
    TestTexts.cpp TestTexts.h
    TextTable.h TextTables.h
    TipTexts.cpp TipTexts.h
    ToolbarsTexts.cpp ToolbarsTexts.h
)
