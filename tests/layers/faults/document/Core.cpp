// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmDictionary.h"
#include <QWidget>
#include <QtWidgets/QLabel>
#include <QString>
#include "frmCore.moc"
