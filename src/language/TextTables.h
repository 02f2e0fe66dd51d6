#pragma once

// Every interface text table, and the two routines that fill them at start-up.
//
// A window reads a text by name from the record of the active language,
//     MessageTexts::active().maximumWords
// or by row number, MessageTexts::row(7); record(language) and row(language, row) read a
// given language. Each table's header lists its fields with their row numbers.

#include "language/AboutTexts.h"
#include "language/AssociateTexts.h"
#include "language/ButtonTexts.h"
#include "language/DictionaryTexts.h"
#include "language/ExchangeTexts.h"
#include "language/FilterTexts.h"
#include "language/InputTexts.h"
#include "language/LoadTexts.h"
#include "language/MainTexts.h"
#include "language/MenuTexts.h"
#include "language/MessageTexts.h"
#include "language/OptionsTexts.h"
#include "language/PropertiesTexts.h"
#include "language/SearchTexts.h"
#include "language/SelectFileTexts.h"
#include "language/SplashTexts.h"
#include "language/SymbolEditorTexts.h"
#include "language/TestOptionsTexts.h"
#include "language/TestResultsTexts.h"
#include "language/TestTexts.h"
#include "language/TipTexts.h"
#include "language/ToolbarsTexts.h"
