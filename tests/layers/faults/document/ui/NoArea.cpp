#include "ui/frmDictionary.h"
#include "DictionaryModel.h"
