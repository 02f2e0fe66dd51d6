#include "Main.h"

bool Main(const QStringList &)
{
    return true;
}

bool OfferSettingsRepair()
{
    return false;
}
