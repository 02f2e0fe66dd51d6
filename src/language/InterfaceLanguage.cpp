#include "language/InterfaceLanguage.h"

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
}
