#include "shell/Main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!Main(QApplication::arguments().mid(1)))
        return 0;
    const int code = QApplication::exec();
    DiscardMainWindow(); // before the application object goes
    return code;
}
