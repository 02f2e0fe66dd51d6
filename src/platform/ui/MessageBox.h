// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Modal message boxes with an icon and a fixed set of buttons. An empty title shows the
// program's name. Tests queue the answers and read back what was shown; in test mode nothing
// blocks, and a box without a queued answer takes its safest answer (No, or Cancel).
namespace MessageBox {

enum class Icon { None, Information, Exclamation, Question, Stop };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// `preferred` is the button Enter presses; Ok (the default) leaves it to the box, which takes
// the first. A question whose Yes destroys something prefers No.
Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons = Buttons::Ok,
            QWidget *parent = nullptr, Answer preferred = Answer::Ok);

struct Shown {
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool hourglass = false; // the busy pointer was showing when the message came
    QStringList windows;    // the objectNames of the windows on screen when it came
};

void setTestMode(bool on);
void queueAnswer(Answer answer);
// What was shown since the last clearShown, oldest first.
const QList<Shown> &shown();
void clearShown();
int pendingAnswers();

} // namespace MessageBox
