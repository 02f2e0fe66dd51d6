// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/TourPages.h"
#include "tour/frmMain.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The pages lie beside the program, or with the shared data of an installed copy; the command
    // line is not read.
    Tour::frmMain window(QLocale::system(), Tour::TourPages::folderFor(QCoreApplication::applicationDirPath()));
    // Also fill the screen where no window manager honours the maximised state.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    // A tool window (kept out of the task bar) does not count as the application's last window,
    // so closing it does not end the program by itself.
    QObject::connect(&window, &Tour::frmMain::closed, &app, &QCoreApplication::quit);
    window.showMaximized();
    window.activateWindow();
    return app.exec();
}
