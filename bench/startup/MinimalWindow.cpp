// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to start: one main window with a menu bar, shown and
// painted. The start-up benchmark starts it as the limit of the program's own start; once idle
// it prints the monotonic clock in nanoseconds and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

#include <cstdio>
#include <ctime>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.resize(618, 472);
    window.show();
    while (!window.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("idle %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    return 0;
}
