// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace Dialogs {

namespace {

const QString kDriverName = QStringLiteral("dialogDriver");

// A driver whose check failed returns early and leaves its dialog open, and the exec() that
// showed it would wait for ever: close every modal dialog and pop-up left, one after another,
// so the test ends as a failure instead of hanging.
void closeWhatAFailureLeftOpen()
{
    auto *sweeper = new QTimer(qApp);
    sweeper->setInterval(5);
    QObject::connect(sweeper, &QTimer::timeout, sweeper, [sweeper] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            // Past the dialog's own close handling (a running test asks before it stops):
            // hiding a dialog ends its exec().
            modal->hide();
        } else {
            sweeper->stop();
            sweeper->deleteLater();
        }
    });
    sweeper->start();
}

} // namespace

void whenModal(std::function<void(QWidget *)> act)
{
    whenModal(QString(), std::move(act));
}

void whenModal(const QString &name, std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(kDriverName);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && (name.isEmpty() || (modal->objectName() == name && modal->isVisible()))) {
            timer->stop();
            timer->deleteLater();
            act(modal);
            if (QTest::currentTestFailed())
                closeWhatAFailureLeftOpen();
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

void cancelPending()
{
    qDeleteAll(qApp->findChildren<QTimer *>(kDriverName, Qt::FindDirectChildrenOnly));
}

QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBox::Shown &box : MessageBox::shown())
        texts.append(box.text);
    return texts;
}

} // namespace Dialogs
