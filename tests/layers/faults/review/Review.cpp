#include "shell/ui/frmMain.h"
#include <QWidget>
