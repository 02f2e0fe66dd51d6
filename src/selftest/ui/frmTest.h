#pragma once

#include "texts/LanguageAware.h"
#include "selftest/TestRun.h"

#include <QDialog>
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

private:
    struct Row {
        QLabel *label = nullptr;
        QLineEdit *box = nullptr;
        int language = 0;
        bool asked = false;
    };
    struct Group {
        QWidget *frame = nullptr;
        QLabel *label = nullptr;
        std::array<QRadioButton *, TestRun::ChoiceCount> choices{};
        QButtonGroup *buttons = nullptr;
        int language = 0;
    };

    void buildControls();
    void layoutWindow(int wordsHeight);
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
    void boxFocused(int row);
    bool moveChoice(QObject *watched, const QKeyEvent *event);
    bool multipleChoice() const;

    TestHost &m_host;
    TestRun m_run;
    QString m_pageHeader;
    bool m_testing = false;
    bool m_marked = false;
    int m_lastRow = -1;
    int m_labelExtra = 0;
    int m_wordsHeight = -1; // the words frame's height in twips, once laid out

    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QPushButton *m_cmdOptions = nullptr;
    QGroupBox *m_fraWords = nullptr;
    QWidget *m_picNormal = nullptr;
    QWidget *m_picMulti = nullptr;
    QList<Row> m_rows;
    QList<Row> m_givenRows; // multiple choice
    QList<Group> m_groups;  // multiple choice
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
    QProgressBar *m_pbScore = nullptr;
    QProgressBar *m_pbWord = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QPushButton *m_cmdHelp = nullptr;
};
