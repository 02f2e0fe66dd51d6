// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct TestSelection;

// What the test windows need from the program around them: the dictionary window being tested
// and the main window. The program implements it for the active dictionary window; tests
// implement it with plain values.
class TestHost
{
public:
    virtual ~TestHost() = default;

    // The test selection of the tested dictionary's document slot.
    virtual TestSelection &testSelection() = 0;
    // Whether the entry at list position entry is selected in the dictionary's word list.
    virtual bool isEntrySelected(int entry) const = 0;
    // The application mode follows the test: Testing while one runs, Idle afterwards.
    virtual void setTestRunning(bool running) = 0;
    // The sound paths of the settings; empty means silence.
    virtual QString soundGood() const = 0;
    virtual QString soundWrong() const = 0;
    virtual void showHelpTopic(const QString &topic) = 0;
    // The name written into saved files as the last saver.
    virtual QString userName() const = 0;
    // The program's save dialog with this filter (Qt form); empty when cancelled.
    virtual QString chooseFileToSave(const QString &filter) = 0;
    // Whether a dictionary window holds the file at path.
    virtual bool isFileOpen(const QString &path) const = 0;
    // A question whose verdict is final (TestRun::finishQuestion): the entry's cells (page
    // first), whether it counts as right, whether the learner was helped (a hint, or a wrong
    // answer counted as right), and the time from the question shown to the answer checked;
    // window is the test window, over which anything to tell is shown. The program records it
    // in the learning memory; by default nothing happens.
    virtual void questionAnswered(const QStringList &entry, bool right, bool helped, int answerMs, QWidget *window)
    {
        Q_UNUSED(entry)
        Q_UNUSED(right)
        Q_UNUSED(helped)
        Q_UNUSED(answerMs)
        Q_UNUSED(window)
    }
};
