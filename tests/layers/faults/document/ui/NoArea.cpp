// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmDictionary.h"
#include "DictionaryModel.h"
