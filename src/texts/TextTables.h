// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every interface text table, and the two routines that fill them at start-up.
//
// A window reads a text by name from the record of the active language,
//     MessageTexts::active().maximumWords
// or by row number, MessageTexts::row(7); record(language) and row(language, row) read a
// given language. Each table's header lists its fields with their row numbers.

#include "texts/AboutTexts.h"
#include "texts/AssociateTexts.h"
#include "texts/ButtonTexts.h"
#include "texts/DictionaryTexts.h"
#include "texts/ExchangeTexts.h"
#include "texts/FilterTexts.h"
#include "texts/InputTexts.h"
#include "texts/LoadTexts.h"
#include "texts/MainTexts.h"
#include "texts/MemoryTexts.h"
#include "texts/MenuTexts.h"
#include "texts/MessageTexts.h"
#include "texts/OptionsTexts.h"
#include "texts/PropertiesTexts.h"
#include "texts/SearchTexts.h"
#include "texts/SelectFileTexts.h"
#include "texts/SplashTexts.h"
#include "texts/SymbolEditorTexts.h"
#include "texts/TestOptionsTexts.h"
#include "texts/TestResultsTexts.h"
#include "texts/TestTexts.h"
#include "texts/TipTexts.h"
#include "texts/ToolbarsTexts.h"
