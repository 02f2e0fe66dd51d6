// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/InterfaceLanguage.h"

#include "platform/QtTranslations.h"

namespace {

qint16 g_apl = 0;

} // namespace

qint16 APL()
{
    return g_apl;
}

void setInterfaceLanguage(int language)
{
    g_apl = language == 1 ? 1 : 0;
    // Qt's standard buttons and dialogs follow the interface language.
    QtTranslations::apply(g_apl);
}
