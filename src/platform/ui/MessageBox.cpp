// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QQueue>

namespace {

struct Seam {
    bool testMode = false;
    QQueue<MessageBox::Answer> answers;
    QList<MessageBox::Shown> shown;
};

Seam &seam()
{
    static Seam value;
    return value;
}

MessageBox::Answer safestAnswer(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::Ok:
        return MessageBox::Answer::Ok;
    case MessageBox::Buttons::YesNo:
        return MessageBox::Answer::No;
    case MessageBox::Buttons::YesNoCancel:
        return MessageBox::Answer::Cancel;
    }
    return MessageBox::Answer::Ok;
}

QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::None:
        return QMessageBox::NoIcon;
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Exclamation:
        return QMessageBox::Warning;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The window a box is centred on: the caller's, else the active one, else the program's main
// window once it is on screen (start-up messages come before the window system made it
// active); with none on screen the box is centred on the screen.
QWidget *owner(QWidget *parent)
{
    // A window not on screen yet (the main window during start-up) would place the box at the
    // corner where that window will appear.
    if (parent && parent->window()->isVisible())
        return parent;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(top) && top->isVisible())
            return top;
    }
    return nullptr;
}

} // namespace

namespace MessageBox {

Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons, QWidget *parent, Answer preferred)
{
    const QString caption = title.isEmpty() ? QStringLiteral("Wordfolio") : title;
    if (seam().testMode) {
        QStringList windows;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                windows.append(window->objectName());
        }
        seam().shown.append({text, caption, icon, buttons, QApplication::overrideCursor() != nullptr, windows});
        if (!seam().answers.isEmpty())
            return seam().answers.dequeue();
        return safestAnswer(buttons);
    }

    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::NoButton, owner(parent));
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (preferred) {
    case Answer::Ok:
        break;
    case Answer::Yes:
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Answer::No:
        box.setDefaultButton(QMessageBox::No);
        break;
    case Answer::Cancel:
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return buttons == Buttons::Ok ? Answer::Ok : safestAnswer(buttons);
    }
}

void setTestMode(bool on)
{
    seam().testMode = on;
}

void queueAnswer(Answer answer)
{
    seam().answers.enqueue(answer);
}

const QList<Shown> &shown()
{
    return seam().shown;
}

void clearShown()
{
    seam().shown.clear();
    seam().answers.clear();
}

int pendingAnswers()
{
    return int(seam().answers.size());
}

} // namespace MessageBox
