// SPDX-License-Identifier: GPL-3.0-or-later
#include "selftest/TestSettings.h"

TestSettings &CurrentTestSettings()
{
    static TestSettings settings;
    return settings;
}
