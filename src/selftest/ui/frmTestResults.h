// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TestHost;
class TestRun;

// The results of a test that just stopped: counts, percentages and a judgement, with the wrong
// words to save as a dictionary or to test again at once.
class frmTestResults : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    // retestAllowed: false when the wrong words cannot be tested again: the test window is
    // closing, or they are too few for the answer mode.
    frmTestResults(TestHost &host, TestRun &run, const QString &pageHeader, bool retestAllowed,
                   QWidget *parent = nullptr);

    void SetAPL() override;

    // Writes the wrong words to a file chosen with the save dialog. False when nothing was
    // written (cancelled, refused or failed); every failure has told the user why.
    bool saveWrongWords();
    void testWrongWords();

protected:
    void reject() override;

private:
    void buildControls();

    TestHost &m_host;
    TestRun &m_run;
    QString m_pageHeader;
    bool m_retestAllowed;

    QGroupBox *m_fraResults = nullptr;
    QLabel *m_lblQuestions = nullptr;
    QLabel *m_lblCQuestionsAsked = nullptr;
    QLabel *m_lblCorrect = nullptr;
    QLabel *m_lblCCorrect = nullptr;
    QLabel *m_lblWrong = nullptr;
    QLabel *m_lblCWrong = nullptr;
    QLabel *m_lblPerCorrect = nullptr;
    QLabel *m_lblPercentageCorrect = nullptr;
    QLabel *m_lblPerWrong = nullptr;
    QLabel *m_lblPercentageWrong = nullptr;
    QLabel *m_lblJudgement = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdTest = nullptr;
    QPushButton *m_cmdClose = nullptr;
};
