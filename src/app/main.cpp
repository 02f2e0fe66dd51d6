// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/AppIcons.h"
#include "shell/ui/Main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The desktop matches the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.wordfolio.Wordfolio"));
    QApplication::setWindowIcon(AppIcons::programIcon());
    if (!Main(QApplication::arguments().mid(1)))
        return 0;
    const int code = QApplication::exec();
    DiscardMainWindow(); // before the application object goes
    return code;
}
