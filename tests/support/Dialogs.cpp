#include "Dialogs.h"

#include <QApplication>
#include <QTimer>

namespace Dialogs {

void whenModal(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

void inTurn(QList<std::function<void(QWidget *)>> acts)
{
    if (acts.isEmpty())
        return;
    auto act = acts.takeFirst();
    whenModal([act = std::move(act), rest = std::move(acts)](QWidget *modal) {
        act(modal);
        inTurn(rest);
    });
}

} // namespace Dialogs
