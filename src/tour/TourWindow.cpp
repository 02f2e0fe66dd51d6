#include "TourWindow.h"

TourWindow::TourWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Wordfolio Tour"));
}
