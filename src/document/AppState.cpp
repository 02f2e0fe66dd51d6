// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/AppState.h"

AppState &App()
{
    static AppState state;
    return state;
}

