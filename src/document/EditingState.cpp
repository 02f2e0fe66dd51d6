// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EditingState.h"

EditingState &Editing()
{
    static EditingState state;
    return state;
}
