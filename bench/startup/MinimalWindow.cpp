// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to start: one main window with a menu bar, shown and
// painted. The start-up benchmark starts it as the limit of the program's own start; once idle
// it prints the monotonic clock in nanoseconds and ends.
#include "IdleReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.resize(618, 472);
    window.show();
    reportIdleOnceShown(*window.windowHandle());
    return 0;
}
