// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CamelRace.h"
#include "memory/ReviewHistory.h"
