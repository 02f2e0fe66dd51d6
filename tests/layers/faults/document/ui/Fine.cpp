#include "document/ui/frmDictionary.h"
#include "desktop/ui/Help.h"
#include <QWidget>
#include <memory>
