// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt alone costs for the windows Dictionary shows when it starts, with none of the program's
// own work: a splash window painted first, then a main window with a menu bar of six menus, two
// toolbars, a status bar and a workspace holding one maximised child window with the entry row
// (a frame, eleven word boxes, a check box, a button, a label) above an empty three-column list.
// The start-up benchmark starts it beside the program and the minimal main window, so that the
// program's share of its start-up can be told from the share of the windows themselves; once
// idle it prints the monotonic clock in nanoseconds and ends.
#include "IdleReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QWindow>

#include <memory>

namespace {

QPixmap picture(int size, const QColor &colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter paint(&pixmap);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setBrush(colour);
    paint.drawEllipse(2, 2, size - 4, size - 4);
    return pixmap;
}

QWidget *entryWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Dictionary1"));
    auto *frame = new QGroupBox(QStringLiteral("Enter words"), window);
    frame->setGeometry(0, 0, 1000, 65);
    for (int i = 0; i < 11; ++i) {
        auto *box = new QLineEdit(frame);
        box->setGeometry(4 + i * 90, 16, 86, 19);
        box->setVisible(i < 3);
    }
    (new QCheckBox(QStringLiteral("Insert word"), frame))->setGeometry(8, 40, 137, 17);
    auto *add = new QPushButton(frame);
    add->setIcon(picture(16, Qt::darkYellow));
    add->setGeometry(488, 16, 23, 23);
    auto *help = new QLabel(QStringLiteral("Click here for help"), frame);
    help->setGeometry(880, 40, 110, 17);
    auto *model = new QStandardItemModel(0, 3, window);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Page"), QStringLiteral("Language1"), QStringLiteral("Language2")});
    auto *list = new QTableView(window);
    list->setModel(model);
    list->setGeometry(0, 72, 1000, 600);
    list->verticalHeader()->hide();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    auto splash = std::make_unique<QSplashScreen>(picture(260, Qt::darkBlue));
    splash->showMessage(QStringLiteral("Loading..."));
    splash->show();
    while (!splash->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Wordfolio"));
    const char *menus[] = {"&File", "&Edit", "&View", "&Dictionary", "&Window", "&Help"};
    for (const char *name : menus) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(name));
        for (int i = 0; i < 10; ++i)
            menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    for (int t = 0; t < 2; ++t) {
        QToolBar *bar = window.addToolBar(QStringLiteral("Toolbar %1").arg(t));
        bar->setMovable(false);
        bar->setIconSize(QSize(22, 22));
        for (int b = 0; b < 8; ++b) {
            bar->addAction(QIcon(picture(32, QColor::fromHsv(b * 40, 160, 160))), QStringLiteral("Button %1").arg(b));
            if (b % 3 == 2)
                bar->addSeparator();
        }
        if (t == 0)
            window.addToolBarBreak();
    }
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(QStringLiteral("Panel %1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        window.statusBar()->addWidget(panel);
    }
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("0 words")));
    auto *workspace = new QMdiArea;
    window.setCentralWidget(workspace);
    QMdiSubWindow *child = workspace->addSubWindow(entryWindow());
    child->showMaximized();
    window.resize(1024, 740);
    window.showMaximized();
    splash->finish(&window);
    splash.reset();
    reportIdleOnceShown(*window.windowHandle());
    return 0;
}
