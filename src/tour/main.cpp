#include "TourWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TourWindow window;
    window.showMaximized();
    return app.exec();
}
