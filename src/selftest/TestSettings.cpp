#include "selftest/TestSettings.h"

TestSettings &CurrentTestSettings()
{
    static TestSettings settings;
    return settings;
}
