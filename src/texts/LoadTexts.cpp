// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/LoadTexts.h"

#include "texts/TextTables.h"

void LoadStartupTexts()
{
    ButtonTexts::fill();
    SplashTexts::fill();
}

void LoadInterfaceTexts()
{
    MessageTexts::fill();
    MenuTexts::fill();
    AboutTexts::fill();
    AssociateTexts::fill();
    DictionaryTexts::fill();
    InputTexts::fill();
    SymbolEditorTexts::fill();
    MainTexts::fill();
    OptionsTexts::fill();
    PropertiesTexts::fill();
    SearchTexts::fill();
    SelectFileTexts::fill();
    TestTexts::fill();
    TestOptionsTexts::fill();
    TestResultsTexts::fill();
    TipTexts::fill();
    ToolbarsTexts::fill();
    FilterTexts::fill();
    ExchangeTexts::fill();
    MemoryTexts::fill();
}
