// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmMain.h"
#include <QWidget>
