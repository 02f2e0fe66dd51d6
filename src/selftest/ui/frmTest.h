// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"
#include "selftest/TestRun.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <array>

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TestHost;

// The test window: takes a snapshot of the dictionary when it opens, asks the questions of the
// test settings one after the other, marks the answers and keeps the score. Modal; the program
// hides the dictionary's list while it is open.
//
// A question is judged in CheckWord (typed answers and multiple choice) or by the learner's own
// verdict (without typing); "Count as right" may still change a wrong verdict. The verdict is
// final when the next question comes or the test stops: TestRun::finishQuestion, whose
// listener hears every checked question once and hands it to the host (questionAnswered), which
// records it in the learning memory.
class frmTest : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    // languages: the dictionary's language names in column order; entries: its word list in list
    // order, each the page cell and then one word per language; pageHeader: the page column's
    // heading (written into saved wrong words).
    frmTest(TestHost &host, const QStringList &languages, const QList<QStringList> &entries,
            const QString &pageHeader, QWidget *parent = nullptr);
    ~frmTest() override;

    void SetAPL() override;
    void ShowTest();
    void UnloadAll();
    void StartTesting();
    void NextWord();
    void CheckWord();
    void ShowScore();
    void StopTesting();
    void SetTabIndex();
    // After a wrong verdict of a typed answer: the answer counts as right after all.
    void countAsRight();
    // Without typing, once the answer shows: the learner's own verdict, then the next question.
    void markSelf(bool knewIt);
    // The window of "Learn due words": its own caption, the questions of the snapshot as the
    // test settings give them, started at once and without the options button (the words were
    // chosen for the languages of the test choices).
    void learnDueWords();

    bool isTesting() const { return m_testing; }
    const TestRun &run() const { return m_run; }
    TestRun &run() { return m_run; }

    // The answer boxes of the current layout, in row order (a row's index is its position).
    // They are rebuilt by ShowTest.
    QList<QLineEdit *> answerBoxes() const;
    // The row whose box had the focus last in this window (-1: none yet).
    int lastWordBox() const { return m_lastRow; }
    QPushButton *symbolsButton() const { return m_cmdSymbols; }

Q_SIGNALS:
    // cmdSymbols was pressed: the symbols menu belongs at the button's top-left corner.
    void symbolsMenuRequested(const QPoint &globalPosition);

protected:
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Row {
        QLabel *label = nullptr;
        QLineEdit *box = nullptr;
        int language = 0;
        bool asked = false;
        QString typed; // the answer as typed, kept while the box shows the right one beside it
    };
    struct Group {
        QWidget *frame = nullptr;
        QLabel *label = nullptr;
        std::array<QRadioButton *, TestRun::ChoiceCount> choices{};
        QButtonGroup *buttons = nullptr;
        int language = 0;
        int right = -1; // the choice that shows the entry's own word
    };

    void buildControls();
    void layoutWindow();
    void keepOnScreen();
    void showNormalLayout();
    void showMultipleLayout();
    void clearGroup(Group &group, bool designTexts);
    bool confirmStop();
    void endTest(bool retestAllowed);
    void showOptions();
    void showHint();
    void startOrStop();
    void checkOrNext();
    void setVerdict(bool right);
    void showFeedback(const QStringList &lines, const QStringList &plain);
    void updateCheckButton();
    void boxFocused(int row);
    bool moveChoice(QObject *watched, const QKeyEvent *event);
    bool pickChoice(const Group &group, const QKeyEvent *event);
    void nameScoreValues();
    bool multipleChoice() const;
    QString caption(bool retest) const;

    // The captions of the window with no access key used twice, in the interface language.
    struct Captions {
        QString words, check, next, start, stop, options, symbols, close, help, hint, countRight, knewIt, didNotKnow;
    };

    TestHost &m_host;
    TestRun m_run;
    Captions m_captions;
    QString m_pageHeader;
    bool m_testing = false;
    bool m_marked = false;
    bool m_revealed = false; // without typing: the answer shows, the learner's verdict is due
    bool m_learn = false;
    QElapsedTimer m_questionShown;
    int m_answerMs = 0; // from the question shown to the answer checked
    int m_lastRow = -1;
    int m_labelExtra = 0;
    int m_rowsHeight = -1;  // the height the rows take, once laid out
    int m_answerHeight = 0; // the line below the rows: what the window says about the answer

    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QPushButton *m_cmdOptions = nullptr;
    QGroupBox *m_fraWords = nullptr;
    QScrollArea *m_rowsArea = nullptr;
    QWidget *m_rowsBody = nullptr;
    QWidget *m_picNormal = nullptr;
    QWidget *m_picMulti = nullptr;
    QList<Row> m_rows;
    QList<Row> m_givenRows; // multiple choice
    QList<Group> m_groups;  // multiple choice
    QWidget *m_picAnswer = nullptr;
    QScrollArea *m_feedbackArea = nullptr;
    QLabel *m_lblFeedback = nullptr;
    QPushButton *m_cmdCountRight = nullptr;
    QPushButton *m_cmdKnewIt = nullptr;
    QPushButton *m_cmdDidNotKnow = nullptr;
    QPushButton *m_cmdCheckNext = nullptr;
    QPushButton *m_cmdHint = nullptr;
    QPushButton *m_cmdStartStop = nullptr;
    QPushButton *m_cmdSymbols = nullptr;
    QLabel *m_lblCorrectWrong = nullptr;
    QGroupBox *m_fraScore = nullptr;
    QLabel *m_lblCorrect = nullptr;
    QLabel *m_lblCCorrect = nullptr;
    QLabel *m_lblWrong = nullptr;
    QLabel *m_lblCWrong = nullptr;
    QLabel *m_lblPerCorrect = nullptr;
    QLabel *m_lblPercentage = nullptr;
    QLabel *m_lblQuestions = nullptr;
    QLabel *m_lblCQuestions = nullptr;
    QLabel *m_lblAked = nullptr;
    QLabel *m_lblCQuestionsAsked = nullptr;
    QLabel *m_lblQuestionNumber = nullptr;
    QProgressBar *m_pbScore = nullptr;
    QProgressBar *m_pbWord = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QPushButton *m_cmdHelp = nullptr;
};
