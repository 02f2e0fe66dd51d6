#include "language/ui/Help.h"

#include "language/InterfaceLanguage.h"
#include "language/ui/HelpViewer.h"

void ShowHelpTopic(const QString &topic)
{
    HelpViewer::open(APL(), topic);
}
