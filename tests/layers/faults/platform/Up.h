#include "document/DictionaryModel.h"
