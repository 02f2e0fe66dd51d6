#include "document/ui/frmDictionary.h"
#include <QWidget>
#include <QtWidgets/QLabel>
#include <QString>
#include "frmCore.moc"
