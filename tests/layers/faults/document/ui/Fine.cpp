// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmDictionary.h"
#include "desktop/ui/Help.h"
#include <QWidget>
#include <memory>
