// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "selftest/ui/TestHost.h"

#include <QList>
#include <QStringList>

#include <memory>

class AnswerRecorder;
class QWidget;
class frmDictionary;
class frmMain;

// The frame's Test command: "Test yourself..." (Ctrl+T) and the main toolbar's test button open
// the test window on the active dictionary. While it is open the dictionary shows "Testing" and
// hides its entry row and word list; they come back when the test window closes. Every answer
// is recorded in the learning memory.
namespace TestCommands {

// The test window's view of the dictionary window it tests and of the frame: the slot's test
// selection, the list's selection, the sound and user settings, the frame's save dialog, and
// whether a file is held by any dictionary window.
class DictionaryTestHost : public TestHost
{
public:
    DictionaryTestHost(frmMain &main, frmDictionary &window);
    ~DictionaryTestHost() override;

    TestSelection &testSelection() override;
    bool isEntrySelected(int entry) const override;
    void setTestRunning(bool running) override;
    QString soundGood() const override;
    QString soundWrong() const override;
    void showHelpTopic(const QString &topic) override;
    QString userName() const override;
    QString chooseFileToSave(const QString &filter) override;
    bool isFileOpen(const QString &path) const override;
    // Records the question in the learning memory, and tells the learner over window what
    // there is to tell about the history (once in the run).
    void questionAnswered(const QStringList &entry, bool right, bool helped, int answerMs, QWidget *window) override;

private:
    frmMain &m_main;
    frmDictionary &m_window;
    std::unique_ptr<AnswerRecorder> m_recorder;
};

void connectTo(frmMain &main);
void showTest(frmMain &main, frmDictionary &window);
// The test window of "Learn due words": these entries of the dictionary (list positions) in this
// order, with typed answers and the test choices of the languages.
void showLearn(frmMain &main, frmDictionary &window, const QList<int> &entries);

} // namespace TestCommands
