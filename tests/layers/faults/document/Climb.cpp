// SPDX-License-Identifier: GPL-3.0-or-later
#include "../shell/PlugIns.h"
