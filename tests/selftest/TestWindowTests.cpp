// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/TestSelection.h"
#include "document/VcbFormat.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/RandomSource.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestPages.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/TestHost.h"
#include "selftest/ui/frmTest.h"
#include "selftest/ui/frmTestOptions.h"
#include "selftest/ui/frmTestResults.h"
#include "symbols/ui/SymbolKeyFilter.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using Dialogs::child;
using Dialogs::shownTexts;

namespace {

class FakeHost : public TestHost
{
public:
    FakeHost() { selection.resetFlags(); }
    TestSelection &testSelection() override { return selection; }
    bool isEntrySelected(int entry) const override { return selected.contains(entry); }
    void setTestRunning(bool on) override { running = on; }
    QString soundGood() const override { return good; }
    QString soundWrong() const override { return wrong; }
    void showHelpTopic(const QString &topic) override { help.append(topic); }
    QString userName() const override { return QStringLiteral("teacher"); }
    QString chooseFileToSave(const QString &) override { return saveAs.isEmpty() ? QString() : saveAs.takeFirst(); }
    bool isFileOpen(const QString &path) const override { return openFiles.contains(path); }

    TestSelection selection;
    QSet<int> selected;
    bool running = false;
    QString good;
    QString wrong;
    QStringList help;
    QStringList saveAs;
    QSet<QString> openFiles;
};

const QStringList Languages{QStringLiteral("English"), QStringLiteral("Dutch")};

QList<QStringList> houseEntries()
{
    return {{"1", "house", "huis"}, {"2", "tree", "boom"}, {"3", "bike", "fiets"}, {"3", "cheese", "kaas"}};
}

QList<QStringList> fiveEntries()
{
    return houseEntries() << QStringList{"4", "door", "deur"};
}

bool activate(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window) && QApplication::activeWindow() == window;
}

void typeAnswer(QWidget *box, const QString &text)
{
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class TestWindowTests : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<frmTest> m_window;

    frmTest *open(const QList<QStringList> &entries = houseEntries(), const QStringList &languages = Languages)
    {
        m_window = std::make_unique<frmTest>(*m_host, languages, entries, QStringLiteral("Page"));
        m_window->show();
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("the test window did not become active");
        return m_window.get();
    }
    QString text(const QString &name) const
    {
        if (auto *label = m_window->findChild<QLabel *>(name))
            return label->text();
        if (auto *box = m_window->findChild<QLineEdit *>(name))
            return box->text();
        if (auto *button = m_window->findChild<QAbstractButton *>(name))
            return button->text();
        return QStringLiteral("<missing %1>").arg(name);
    }

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
        m_host = std::make_unique<FakeHost>();
        CurrentTestSettings().order = QuestionOrder::BeginToEnd;
    }
    void cleanup()
    {
        Dialogs::cancelPending();
        m_window.reset();
        m_host.reset();
    }

    void wholeTestByKeyboard()
    {
        frmTest *window = open(houseEntries().mid(0, 3));
        QCOMPARE(window->windowTitle(), QStringLiteral("Test yourself"));
        // No percentage and no question number before anything is asked.
        QCOMPARE(text("lblPercentage"), QString());
        QCOMPARE(text("lblQuestionNumber"), QString());
        QTest::keyClick(window, Qt::Key_T, Qt::AltModifier); // S&tart, clicked after a short animation
        QTRY_VERIFY(window->isTesting());
        QVERIFY(m_host->running);
        QCOMPARE(child<QGroupBox>(window, "fraWords")->title(), QStringLiteral("&Words (Page 1)"));
        QCOMPARE(text("lblQuestionNumber"), QStringLiteral("Question 1 of 3"));
        QCOMPARE(text("lblPercentage"), QString());
        QCOMPARE(text("txtWord_0"), QStringLiteral("house"));
        QVERIFY(child<QLineEdit>(window, "txtWord_0")->isReadOnly());
        QLineEdit *answer = child<QLineEdit>(window, "txtWord_1");
        QCOMPARE(QApplication::focusWidget(), answer);
        // Tab runs through the rows, then the buttons in their order, and back to the rows.
        QStringList order;
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdCheckNext", "cmdHint", "cmdStartStop", "cmdOptions", "cmdSymbols",
                                     "cmdClose", "cmdHelp", "txtWord_0", "txtWord_1"}));

        typeAnswer(answer, QStringLiteral("HUIS")); // Enter checks
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("CORRECT!"));
        QCOMPARE(text("lblPercentage"), QStringLiteral("100%"));
        QCOMPARE(answer->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(text("cmdCheckNext"), QStringLiteral("&Next"));
        QTest::keyClick(answer, Qt::Key_Return); // Enter goes on
        QCOMPARE(child<QGroupBox>(window, "fraWords")->title(), QStringLiteral("&Words (Page 2)"));
        QCOMPARE(text("lblQuestionNumber"), QStringLiteral("Question 2 of 3"));
        QVERIFY(answer->text().isEmpty());

        typeAnswer(answer, QStringLiteral("bom"));
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("WRONG!"));
        QCOMPARE(answer->text(), QStringLiteral("bom = boom"));
        QCOMPARE(answer->palette().color(QPalette::Text), QColor(192, 0, 0));
        QVERIFY(answer->font().bold());
        QTest::keyClick(answer, Qt::Key_Return);
        typeAnswer(answer, QStringLiteral("fiets"));
        QCOMPARE(text("lblCCorrect"), QStringLiteral("2"));
        QCOMPARE(text("lblCWrong"), QStringLiteral("1"));
        QCOMPARE(text("lblCQuestionsAsked"), QStringLiteral("3"));
        QCOMPARE(text("lblPercentage"), QStringLiteral("66%"));

        // The last Next tells that all words are tested, then the results come.
        QString percentages;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
            percentages = child<QLabel>(results, "lblPercentageCorrect")->text() + QLatin1Char('/')
                          + child<QLabel>(results, "lblPercentageWrong")->text();
            QTest::keyClick(results, Qt::Key_Escape);
        });
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(percentages, QStringLiteral("66%/34%"));
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("All words are tested.")});
        QVERIFY(!window->isTesting());
        QVERIFY(!m_host->running);
        QCOMPARE(text("cmdStartStop"), QStringLiteral("S&tart"));
        QVERIFY(!child<QPushButton>(window, "cmdCheckNext")->isEnabled());
        QCOMPARE(text("lblQuestionNumber"), QString());
    }

    // The results count the questions that were checked, like the score of the test window; a
    // question on screen that was never checked is no part of them.
    void resultsCountCheckedQuestions_data()
    {
        QTest::addColumn<QStringList>("answers"); // each typed, checked with Enter, then Next
        QTest::addColumn<bool>("toTheEnd");       // else Escape and Yes stop the test
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("percentages");
        QTest::addColumn<QString>("judgement");
        const TestResultsTextsRecord &texts = TestResultsTexts::active();
        QTest::newRow("stopped before a check") << QStringList{} << false << "0" << "0" << "0" << "0%/0%"
                                                << texts.judgementNothingAsked;
        QTest::newRow("one wrong, stopped") << QStringList{"x"} << false << "1" << "0" << "1" << "0%/100%"
                                            << texts.judgement1;
        QTest::newRow("two right, stopped") << QStringList{"huis", "boom"} << false << "2" << "2" << "0"
                                            << "100%/0%" << texts.judgement5;
        QTest::newRow("all five, to the end") << QStringList{"huis", "x", "fiets", "kaas", "deur"} << true << "5"
                                              << "4" << "1" << "80%/20%" << texts.judgement4;
    }
    void resultsCountCheckedQuestions()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, toTheEnd);
        QFETCH(QString, asked);
        frmTest *window = open(fiveEntries());
        QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(window->isTesting());
        QLineEdit *answer = child<QLineEdit>(window, "txtWord_1");
        QStringList seen;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
            seen << text("lblCQuestionsAsked") << text("lblPercentage");
            for (const char *name : {"lblCQuestionsAsked", "lblCCorrect", "lblCWrong", "lblPercentageCorrect",
                                     "lblPercentageWrong", "lblJudgement"})
                seen << child<QLabel>(results, QLatin1String(name))->text();
            QTest::keyClick(results, Qt::Key_Escape);
        });
        for (const QString &typed : std::as_const(answers)) {
            typeAnswer(answer, typed);
            QTest::keyClick(answer, Qt::Key_Return); // Next
        }
        if (!toTheEnd) {
            QVERIFY(window->isTesting());
            MessageBox::queueAnswer(MessageBox::Answer::Yes);
            QTest::keyClick(answer, Qt::Key_Escape);
        }
        QVERIFY(!window->isTesting());
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(QString, percentages);
        QFETCH(QString, judgement);
        // The window's "Questions asked" and "% correct" (none before a check), then what the
        // results show.
        QCOMPARE(seen, (QStringList{asked, asked == QLatin1String("0") ? QString() : percentages.section('/', 0, 0), asked, right, wrong,
                                    percentages.section('/', 0, 0), percentages.section('/', 1), judgement}));
    }

    void twoAskedLanguagesOfTheSameName()
    {
        m_host->selection.asked[2] = true;
        open({{"1", "house", "huis", "woning"}}, {"English", "Dutch", "Dutch"});
        m_window->StartTesting();
        child<QLineEdit>(m_window.get(), "txtWord_1")->setText(QStringLiteral("hui"));
        child<QLineEdit>(m_window.get(), "txtWord_2")->setText(QStringLiteral("woning"));
        m_window->CheckWord();
        QLineEdit *first = child<QLineEdit>(m_window.get(), "txtWord_1");
        QLineEdit *second = child<QLineEdit>(m_window.get(), "txtWord_2");
        QCOMPARE(first->text(), QStringLiteral("hui = huis"));
        QVERIFY(first->font().bold());
        QCOMPARE(first->palette().color(QPalette::Text), QColor(192, 0, 0));
        QCOMPARE(second->text(), QStringLiteral("woning"));
        QCOMPARE(second->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("WRONG!"));
        QCOMPARE(m_window->run().wrongWords(), QList<int>{0});
    }

    void noWordsAndTooFewForMultipleChoice()
    {
        CurrentTestSettings().scope = TestScope::Selection;
        open();
        m_window->StartTesting();
        QVERIFY(!m_window->isTesting());
        CurrentTestSettings().scope = TestScope::AllEntries;
        CurrentTestSettings().mode = AnswerMode::MultipleChoice;
        m_window->ShowTest();
        m_host->selected = {0, 1, 2};
        CurrentTestSettings().scope = TestScope::Selection;
        m_window->StartTesting();
        QVERIFY(!m_window->isTesting());
        QCOMPARE(shownTexts(), (QStringList{"There are no words to test.", "For Multiple Choice you need 4 or more words."}));
    }

    // Without typing the learner sees the answer and says whether they knew it; the score, the
    // wrong words and the results follow, and no sound plays.
    void withoutTypingTheLearnerMarks()
    {
        CurrentTestSettings().mode = AnswerMode::WithoutTyping;
        m_host->good = QStringLiteral("good.wav");
        m_host->wrong = QStringLiteral("wrong.wav");
        frmTest *window = open(houseEntries().mid(0, 3));
        QVERIFY(child<QLineEdit>(window, "txtWord_1")->isReadOnly());
        window->StartTesting();
        auto *check = child<QPushButton>(window, "cmdCheckNext");
        auto *knewIt = child<QPushButton>(window, "cmdKnewIt");
        auto *didNot = child<QPushButton>(window, "cmdDidNotKnow");
        QCOMPARE(QApplication::focusWidget(), check);
        QVERIFY(knewIt->isHidden() && didNot->isHidden());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // shows the answer
        QCOMPARE(text("txtWord_1"), QStringLiteral("huis"));
        QVERIFY(!knewIt->isHidden() && !didNot->isHidden());
        QVERIFY(!check->isEnabled());
        QCOMPARE(QApplication::focusWidget(), knewIt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // I knew it: the next question
        QCOMPARE(text("txtWord_0"), QStringLiteral("tree"));
        QCOMPARE(text("lblCCorrect"), QStringLiteral("1"));
        QCOMPARE(text("lblPercentage"), QStringLiteral("100%"));
        QVERIFY(knewIt->isHidden());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier); // I &didn't, clicked after a short animation
        QTRY_COMPARE(text("txtWord_0"), QStringLiteral("bike"));
        QCOMPARE(text("lblCWrong"), QStringLiteral("1"));
        QCOMPARE(text("lblPercentage"), QStringLiteral("50%"));
        QVERIFY(child<QLabel>(window, "lblCorrectWrong")->isHidden());

        QStringList results;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *dialog) {
            results << child<QLabel>(dialog, "lblPercentageCorrect")->text()
                    << QString::number(child<QPushButton>(dialog, "cmdTest")->isEnabled());
            dialog->close();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        knewIt->click();
        QCOMPARE(results, (QStringList{"66%", "1"}));
        QCOMPARE(window->run().wrongWords(), QList<int>{1});
        for (const AnswerSound::Call &call : AnswerSound::calls())
            QCOMPARE(call.kind, AnswerSound::Call::Stop);
    }

    // A typed answer through the window: blanks the learner cannot see never make it wrong, a
    // wrong one shows the answer and the right one with the letters that differ in bold, and
    // accents are forgiven, with a note, only where the options allow it.
    void typedAnswersAndWhatTheWindowSays_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accents");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("said");   // what the line below the rows reads out
        QTest::addColumn<QString>("marked"); // the bold letters of the answer, "|", of the right one
        const QString naief = QStringLiteral("na\u00efef");
        QTest::newRow("trailing blank") << "zeven" << "zeven " << false << "CORRECT!" << "zeven " << "" << "|";
        QTest::newRow("blanks around a synonym") << "to be ,  exist" << "  exist" << false << "CORRECT!" << "  exist"
                                                 << "" << "|";
        QTest::newRow("a letter too many") << "huis" << "hiuis" << false << "WRONG!" << "hiuis = huis"
                                           << QStringLiteral("Your answer: hiuis \u2014 Right: huis") << "i|";
        QTest::newRow("the nearest synonym shown") << "house, home" << "hom" << false << "WRONG!" << "hom = house, home"
                                                   << QStringLiteral("Your answer: hom \u2014 Right: home") << "|e";
        QTest::newRow("nothing typed") << "huis" << "" << false << "WRONG!" << " = huis"
                                       << QStringLiteral("Your answer:  \u2014 Right: huis") << "|huis";
        QTest::newRow("accents forgiven") << naief << "naief" << true << "CORRECT!" << "naief"
                                          << QStringLiteral("Mind the accents: na\u00efef") << QStringLiteral("|\u00ef");
        QTest::newRow("accents not forgiven") << naief << "naief" << false << "WRONG!" << QStringLiteral("naief = na\u00efef")
                                              << QStringLiteral("Your answer: naief \u2014 Right: na\u00efef")
                                              << QStringLiteral("i|\u00ef");
    }
    void typedAnswersAndWhatTheWindowSays()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(bool, accents);
        CurrentTestSettings().acceptAccents = accents;
        frmTest *window = open({{"1", "x", word}, {"2", "y", "z"}});
        window->StartTesting();
        QLineEdit *answer = child<QLineEdit>(window, "txtWord_1");
        if (!typed.isEmpty())
            QTest::keyClicks(answer, typed);
        QTest::keyClick(answer, Qt::Key_Return);
        QTEST(text("lblCorrectWrong"), "verdict");
        QTEST(answer->text(), "box");
        auto *said = child<QLabel>(window, "lblFeedback");
        QTEST(said->accessibleName(), "said");
        QCOMPARE(said->isVisibleTo(window), !said->accessibleName().isEmpty());
        // The bold runs of the rich text, those of the answer first.
        QStringList bold;
        static const QRegularExpression run(QStringLiteral("<b[^>]*>([^<]*)</b>"));
        const QString html = said->text();
        const qsizetype split = html.indexOf(TestTexts::active().rightAnswer);
        QString before;
        QString after;
        for (auto it = run.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            (split >= 0 && m.capturedStart() < split ? before : after) += m.captured(1);
        }
        QTEST(QString(before + QLatin1Char('|') + after), "marked");
        const bool wrong = text("lblCorrectWrong") == QLatin1String("WRONG!");
        QCOMPARE(child<QPushButton>(window, "cmdCountRight")->isVisibleTo(window), wrong);
        // Next takes the line away.
        QTest::keyClick(answer, Qt::Key_Return);
        QVERIFY(!said->isVisibleTo(window));
        QVERIFY(!child<QPushButton>(window, "cmdCountRight")->isVisibleTo(window));
    }

    // "Count as right" turns a wrong verdict right, with the score and the wrong words; the final
    // verdict of each question tells whether it was right, counted as right or helped by a hint.
    void countAsRight()
    {
        frmTest *window = open(fiveEntries().mid(0, 3));
        QList<QuestionOutcome> outcomes;
        window->run().setOutcomeListener([&outcomes](const QuestionOutcome &o) { outcomes.append(o); });
        window->StartTesting();
        QLineEdit *answer = child<QLineEdit>(window, "txtWord_1");
        auto *countRight = child<QPushButton>(window, "cmdCountRight");
        typeAnswer(answer, QStringLiteral("hus"));
        QCOMPARE(text("lblCWrong"), QStringLiteral("1"));
        QVERIFY(countRight->isVisible());
        QTest::keyClick(window, Qt::Key_R, Qt::AltModifier); // Count as &right
        QTRY_VERIFY(countRight->isHidden());
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("CORRECT!"));
        QCOMPARE(text("lblCCorrect"), QStringLiteral("1"));
        QCOMPARE(text("lblCWrong"), QStringLiteral("0"));
        QCOMPARE(text("lblPercentage"), QStringLiteral("100%"));
        QCOMPARE(answer->text(), QStringLiteral("hus"));
        QCOMPARE(answer->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(QApplication::focusWidget(), answer);
        QVERIFY(outcomes.isEmpty());
        QTest::keyClick(answer, Qt::Key_Return); // Next: the verdict is final
        QCOMPARE(outcomes.size(), 1);

        // A hint, then a wrong answer that stays wrong.
        MessageBox::clearShown();
        child<QPushButton>(window, "cmdHint")->click();
        typeAnswer(answer, QStringLiteral("bom"));
        QTest::keyClick(answer, Qt::Key_Return);
        typeAnswer(answer, QStringLiteral("fiets"));
        QVERIFY(!countRight->isVisible());
        QStringList results;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *dialog) {
            results << child<QLabel>(dialog, "lblCCorrect")->text() << child<QLabel>(dialog, "lblCWrong")->text();
            dialog->close();
        });
        QTest::keyClick(child<QPushButton>(window, "cmdStartStop"), Qt::Key_Space);
        QCOMPARE(results, (QStringList{"2", "1"}));
        QCOMPARE(window->run().wrongWords(), QList<int>{1});
        QStringList seen;
        for (const QuestionOutcome &o : std::as_const(outcomes))
            seen << QStringLiteral("%1:%2%3%4").arg(o.entry).arg(o.right).arg(o.hintUsed).arg(o.countedAsRight);
        QCOMPARE(seen, (QStringList{"0:101", "1:010", "2:100"}));
    }

    // The pages box: a list that cannot be read is named and refused, with the dialog open and
    // the item that cannot be read selected; a pasted en dash is a dash, a pasted blank a
    // separator, and a page number of any size is a page.
    void pageListsInTheOptions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("kept");
        QTest::newRow("falling range") << 0 << "3-1" << "The page list \"3-1\" cannot be read." << "3-1" << "3-1";
        QTest::newRow("open end") << 0 << "1,3-" << "The page list \"1,3-\" cannot be read." << "3-" << "1,3-";
        QTest::newRow("two dashes") << 0 << "1-2-3" << "The page list \"1-2-3\" cannot be read." << "1-2-3" << "1-2-3";
        QTest::newRow("letters") << 0 << "a,b" << "The page list \"a,b\" cannot be read." << "a" << "a,b";
        QTest::newRow("in Dutch") << 1 << "3-1" << "De paginalijst \"3-1\" kan niet worden gelezen." << "3-1" << "3-1";
        QTest::newRow("a blank separates") << 0 << "1 2" << "" << "" << "1,2";
        QTest::newRow("an en dash is a dash") << 0 << QStringLiteral("1\u20133") << "" << "" << "1-3";
        QTest::newRow("above 32767") << 0 << "40000" << "" << "" << "40000";
    }
    void pageListsInTheOptions()
    {
        QFETCH(int, language);
        QFETCH(QString, pasted);
        QFETCH(QString, refusal);
        setInterfaceLanguage(language);
        CurrentTestSettings().scope = TestScope::AllEntries;
        frmTestOptions options(*m_host, Languages);
        options.show();
        QLineEdit *pages = child<QLineEdit>(&options, "txtPages");
        QTest::mouseClick(pages, Qt::LeftButton);
        pages->insert(pasted); // as pasting does
        QTEST(pages->text(), "kept");
        child<QPushButton>(&options, "cmdOk")->click();
        setInterfaceLanguage(0);
        if (refusal.isEmpty()) {
            QCOMPARE(options.result(), int(QDialog::Accepted));
            QVERIFY(shownTexts().isEmpty());
            QCOMPARE(CurrentTestSettings().scope, TestScope::Pages);
            return;
        }
        QCOMPARE(shownTexts(), QStringList{refusal});
        QVERIFY(options.isVisible());
        QCOMPARE(CurrentTestSettings().scope, TestScope::AllEntries); // nothing changed
        QCOMPARE(options.focusWidget(), pages);
        QTEST(pages->selectedText(), "selected");
        options.reject();
    }

    // A page above 32767 is a page like any other: the test asks its entries and only those.
    void largePageNumbersAreTested()
    {
        CurrentTestSettings().scope = TestScope::Pages;
        CurrentTestSettings().pageList = GetTestPages(QStringLiteral("40000")).pages;
        open({{"40000", "a", "b"}, {"7232", "c", "d"}, {"040000", "e", "f"}});
        m_window->StartTesting();
        QCOMPARE(m_window->run().questions(), (QList<int>{0, 2}));
        QCOMPARE(child<QGroupBox>(m_window.get(), "fraWords")->title(), QStringLiteral("&Words (Page 40000)"));
    }

    // "Test wrong words" is offered only where the retest can start: multiple choice needs four.
    void retestOfferedWhenItCanStart_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("offered");
        QTest::newRow("multiple choice, three wrong") << int(AnswerMode::MultipleChoice) << 3 << false;
        QTest::newRow("multiple choice, four wrong") << int(AnswerMode::MultipleChoice) << 4 << true;
        QTest::newRow("typed, one wrong") << int(AnswerMode::TypedIgnoringCase) << 1 << true;
    }
    void retestOfferedWhenItCanStart()
    {
        QFETCH(int, mode);
        QFETCH(int, wrong);
        CurrentTestSettings().mode = AnswerMode(mode);
        QList<QStringList> entries;
        for (int i = 0; i < 6; ++i)
            entries.append({"1", QStringLiteral("e%1").arg(i), QStringLiteral("d%1").arg(i)});
        open(entries);
        m_window->StartTesting();
        for (int question = 0; question < wrong; ++question) {
            if (AnswerMode(mode) == AnswerMode::MultipleChoice) {
                const QString right = m_window->run().word(m_window->run().currentEntry(), 1);
                for (int c = 0; c < 4; ++c) {
                    auto *choice = child<QRadioButton>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c));
                    if (choice->toolTip() != right) {
                        choice->setChecked(true);
                        break;
                    }
                }
            }
            m_window->CheckWord();
            m_window->NextWord();
        }
        bool offered = false;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *dialog) {
            offered = child<QPushButton>(dialog, "cmdTest")->isEnabled();
            dialog->close();
        });
        m_window->StopTesting();
        QTEST(offered, "offered");
    }

    // After "Test wrong words" the window says it will test them, and Start has the keys: Enter
    // starts the retest.
    void retestIsTheNextStep()
    {
        frmTest *window = open(houseEntries().mid(0, 3));
        window->StartTesting();
        QLineEdit *answer = child<QLineEdit>(window, "txtWord_1");
        for (const char *typed : {"x", "boom", "y"}) {
            typeAnswer(answer, QString::fromLatin1(typed));
            if (QLatin1String(typed) != QLatin1String("y"))
                QTest::keyClick(answer, Qt::Key_Return);
        }
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) {
            child<QPushButton>(results, "cmdTest")->click();
        });
        QTest::keyClick(answer, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Test yourself (wrong words)"));
        QVERIFY(activate(window));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "cmdStartStop"));
        QVERIFY(child<QPushButton>(window, "cmdStartStop")->isDefault());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(window->isTesting());
        QCOMPARE(window->run().questions(), (QList<int>{0, 2}));
        QCOMPARE(window->windowTitle(), QStringLiteral("Test yourself (wrong words)"));
    }

    // However many rows, the window stays within the screen's free area and keeps Start, the
    // score, Close and Help in sight; the rows scroll, and a row that takes the focus scrolls
    // into view.
    void windowStaysOnTheScreen_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::newRow("typed, English") << 0 << int(AnswerMode::TypedIgnoringCase);
        QTest::newRow("typed, Dutch") << 1 << int(AnswerMode::TypedIgnoringCase);
        QTest::newRow("multiple choice, Dutch") << 1 << int(AnswerMode::MultipleChoice);
        QTest::newRow("without typing, English") << 0 << int(AnswerMode::WithoutTyping);
    }
    void windowStaysOnTheScreen()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        setInterfaceLanguage(language);
        QStringList languages;
        QList<QStringList> entries;
        for (int e = 0; e < 6; ++e) {
            QStringList entry{QStringLiteral("1")};
            for (int l = 0; l < 10; ++l)
                entry << QStringLiteral("w%1_%2").arg(e).arg(l);
            entries << entry;
        }
        for (int l = 0; l < 10; ++l)
            languages << QStringLiteral("Language %1").arg(l);
        frmTest *window = open(entries, languages);
        const QRect screen = window->screen()->availableGeometry();
        window->move(screen.left() + 20, screen.bottom() - window->frameGeometry().height() - 10);
        // Ten languages asked but the first, chosen in the options dialog.
        Dialogs::whenModal(QStringLiteral("frmTestOptions"), [&](QWidget *options) {
            auto *available = child<QListWidget>(options, "lstLanguages");
            for (int i = 0; i < available->count(); ++i)
                available->item(i)->setSelected(true);
            child<QPushButton>(options, "cmdAsked")->click();
            child<QRadioButton>(options, mode == int(AnswerMode::MultipleChoice) ? "optMultipleChoice"
                                         : mode == int(AnswerMode::WithoutTyping)  ? "optWithoutTyping"
                                                                                  : "optWithTyping")
                ->setChecked(true);
            child<QPushButton>(options, "cmdOk")->click();
        });
        child<QPushButton>(window, "cmdOptions")->click();
        setInterfaceLanguage(0);
        QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                     .arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                     .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
        const QRect inside = window->rect();
        for (const char *name : {"cmdStartStop", "fraScore", "cmdClose", "cmdHelp", "cmdOptions"}) {
            QWidget *w = child<QWidget>(window, name);
            QVERIFY2(inside.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())), name);
        }
        // Rows that do not fit scroll: at 800 x 600 all of these, on the tests' usual screen of
        // 800 x 800 the groups of multiple choice.
        auto *rows = child<QScrollArea>(window, "scrRows");
        QCOMPARE(rows->verticalScrollBar()->isVisible(), rows->widget()->height() > rows->viewport()->height());
        QVERIFY(activate(window));
        window->StartTesting();
        QWidget *last = mode == int(AnswerMode::MultipleChoice) ? child<QWidget>(window, "optAnswer_32")
                                                                : child<QWidget>(window, "txtWord_9");
        last->setFocus();
        const QRect seen(last->mapTo(rows->viewport(), QPoint(0, 0)), last->size());
        QVERIFY(rows->viewport()->rect().contains(seen));
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { results->close(); });
        window->StopTesting();
    }

    // A screen reader hears each figure with its caption, kept up with it, in both languages.
    void figuresAreReadOutWithTheirCaptions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("English") << 0
                                 << QStringList{"Correct: 1", "Wrong: 1", "% correct: 50%", "Number of questions: 4",
                                                "Questions asked: 2", "Question 2 of 4"}
                                 << QStringList{"Number of questions: 2", "Correct: 1", "Wrong: 1", "% correct: 50%",
                                                "% wrong: 50%"};
        QTest::newRow("Dutch") << 1
                               << QStringList{"Goed: 1", "Fout: 1", "% goed: 50%", "Aantal vragen: 4",
                                              "Aantal gevraagd: 2", "Vraag 2 van 4"}
                               << QStringList{"Aantal vragen: 2", "Goed: 1", "Fout: 1", "% goed: 50%", "% fout: 50%"};
    }
    void figuresAreReadOutWithTheirCaptions()
    {
        QFETCH(int, language);
        setInterfaceLanguage(language);
        open();
        const auto names = [](QWidget *top, std::initializer_list<const char *> labels) {
            QStringList said;
            for (const char *name : labels)
                said << QAccessible::queryAccessibleInterface(child<QWidget>(top, name))->text(QAccessible::Name);
            return said;
        };
        m_window->StartTesting();
        child<QLineEdit>(m_window.get(), "txtWord_1")->setText(QStringLiteral("huis"));
        m_window->CheckWord();
        m_window->NextWord();
        m_window->CheckWord();
        QStringList results;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *dialog) {
            results = names(dialog, {"lblCQuestionsAsked", "lblCCorrect", "lblCWrong", "lblPercentageCorrect",
                                     "lblPercentageWrong"});
            dialog->close();
        });
        const QStringList window = names(m_window.get(), {"lblCCorrect", "lblCWrong", "lblPercentage", "lblCQuestions",
                                                           "lblCQuestionsAsked", "lblQuestionNumber"});
        m_window->StopTesting();
        setInterfaceLanguage(0);
        QTEST(window, "window");
        QTEST(results, "results");
    }

    // No two captions of one window share an access key, in either language, while idle and
    // while a test runs; every option of the test options has one.
    void accessKeysAreDistinct()
    {
        const auto clashes = [](QWidget *top) {
            QStringList found;
            QHash<QChar, QString> keys;
            QStringList captions;
            for (QWidget *w : top->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(top))
                    continue;
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    captions << b->text();
                else if (auto *g = qobject_cast<QGroupBox *>(w))
                    captions << g->title();
                else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy())
                    captions << l->text();
            }
            for (const QString &caption : std::as_const(captions)) {
                const QChar key = Mnemonics::key(caption);
                if (key.isNull())
                    continue;
                if (keys.contains(key))
                    found << keys.value(key) + QStringLiteral(" / ") + caption;
                keys.insert(key, caption);
            }
            return found;
        };
        for (int language : {0, 1}) {
            setInterfaceLanguage(language);
            frmTestOptions options(*m_host, Languages);
            options.show();
            QCOMPARE(clashes(&options), QStringList());
            for (QAbstractButton *b : options.findChildren<QAbstractButton *>())
                QVERIFY2(!Mnemonics::key(b->text()).isNull(), qPrintable(b->text()));
            for (AnswerMode mode : {AnswerMode::TypedIgnoringCase, AnswerMode::WithoutTyping, AnswerMode::MultipleChoice}) {
                CurrentTestSettings().mode = mode;
                open();
                QCOMPARE(clashes(m_window.get()), QStringList());
                m_window->StartTesting();
                QCOMPARE(clashes(m_window.get()), QStringList());
                m_window->answerBoxes().value(1, nullptr) ? m_window->answerBoxes().at(1)->setText(QStringLiteral("x"))
                                                          : void();
                if (mode == AnswerMode::MultipleChoice)
                    child<QRadioButton>(m_window.get(), "optAnswer_0")->setChecked(true);
                m_window->CheckWord(); // Next, Count as right, or the learner's verdicts
                QCOMPARE(clashes(m_window.get()), QStringList());
                {
                    frmTestResults results(*m_host, m_window->run(), QStringLiteral("Page"), true, m_window.get());
                    results.show();
                    QCOMPARE(clashes(&results), QStringList());
                }
                MessageBox::queueAnswer(MessageBox::Answer::Yes);
                Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *r) { r->close(); });
                m_window.reset();
            }
        }
        setInterfaceLanguage(0);
        CurrentTestSettings().mode = AnswerMode::TypedIgnoringCase;
    }

    void stopQuestionOnCloseAndOptions()
    {
        open();
        m_window->StartTesting();

        // No keeps the test.
        MessageBox::queueAnswer(MessageBox::Answer::No);
        m_window->close();
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->isTesting());
        MessageBox::queueAnswer(MessageBox::Answer::No);
        child<QPushButton>(m_window.get(), "cmdOptions")->click();
        QVERIFY(m_window->isTesting());
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown().first().text, MessageTexts::active().stopTesting);

        // Yes on the options button stops the test, shows the results, then the options.
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        bool optionsShown = false;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
            QVERIFY(child<QPushButton>(results, "cmdTest")->isEnabled() == false); // nothing wrong yet
            Dialogs::whenModal(QStringLiteral("frmTestOptions"), [&](QWidget *options) {
                optionsShown = true;
                QTest::keyClick(options, Qt::Key_Escape);
            });
            QTest::keyClick(results, Qt::Key_Escape);
        });
        child<QPushButton>(m_window.get(), "cmdOptions")->click();
        QVERIFY(optionsShown);
        QVERIFY(!m_window->isTesting());

        // Yes on close stops, shows the results without a retest, and closes.
        m_window->StartTesting();
        child<QLineEdit>(m_window.get(), "txtWord_1")->setText(QStringLiteral("x"));
        m_window->CheckWord();
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        bool retestOffered = true;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *results) {
            retestOffered = child<QPushButton>(results, "cmdTest")->isEnabled();
            QTest::keyClick(results, Qt::Key_Escape);
        });
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QVERIFY(!retestOffered);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_host->running);

        // The Stop button asks nothing.
        open();
        m_window->StartTesting();
        MessageBox::clearShown();
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { QTest::keyClick(results, Qt::Key_Escape); });
        child<QPushButton>(m_window.get(), "cmdStartStop")->click();
        QVERIFY(!m_window->isTesting());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void optionsApplyAndSurvive()
    {
        FakeHost other;
        const QStringList languages{"English", "Dutch", "French", "German"};
        {
            frmTestOptions options(*m_host, languages);
            options.show();
            QCOMPARE(child<QListWidget>(&options, "lstGiven")->item(0)->text(), QStringLiteral("English"));
            QCOMPARE(child<QListWidget>(&options, "lstAsked")->item(0)->text(), QStringLiteral("Dutch"));
            // Two languages moved at once arrive in reverse order.
            auto *available = child<QListWidget>(&options, "lstLanguages");
            available->item(0)->setSelected(true);
            available->item(1)->setSelected(true);
            child<QPushButton>(&options, "cmdAsked")->click();
            auto *asked = child<QListWidget>(&options, "lstAsked");
            QCOMPARE(asked->count(), 3);
            QCOMPARE(asked->item(1)->text(), QStringLiteral("German"));
            QCOMPARE(asked->item(2)->text(), QStringLiteral("French"));
            // Delete in the asked list presses its Back button.
            asked->clearSelection();
            asked->item(0)->setSelected(true);
            QTest::keyClick(asked, Qt::Key_Delete);
            QCOMPARE(asked->count(), 2);
            QCOMPARE(available->count(), 1);

            child<QRadioButton>(&options, "optEndStart")->setChecked(true);
            child<QCheckBox>(&options, "chkCaseSensitive")->setChecked(true);
            child<QRadioButton>(&options, "optWithoutTyping")->setChecked(true);
            QVERIFY(!child<QCheckBox>(&options, "chkCaseSensitive")->isEnabled());
            // A click in the pages box chooses pages; typed keys other than digits, "," and "-"
            // are refused, a pasted blank separates.
            QLineEdit *pages = child<QLineEdit>(&options, "txtPages");
            QTest::mouseClick(pages, Qt::LeftButton);
            QVERIFY(child<QRadioButton>(&options, "optPages")->isChecked());
            QTest::keyClicks(pages, QStringLiteral("2,x 4-5"));
            pages->insert(QStringLiteral(" 9"));
            QCOMPARE(pages->text(), QStringLiteral("2,4-5,9"));
            child<QPushButton>(&options, "cmdHelp")->click();
            QTest::keyClick(&options, Qt::Key_Escape); // Escape acts as OK
            QCOMPARE(options.result(), int(QDialog::Accepted));
        }
        const TestSettings &settings = CurrentTestSettings();
        QCOMPARE(m_host->help, QStringList{"overhooropties.htm"});
        QCOMPARE(settings.mode, AnswerMode::WithoutTyping);
        QCOMPARE(settings.order, QuestionOrder::EndToBegin);
        QCOMPARE(settings.scope, TestScope::Pages);
        QCOMPARE(settings.pageList, GetTestPages(QStringLiteral("9,4-5,2")).pages);
        QCOMPARE(m_host->selection.pages, QStringLiteral("2,4-5,9"));
        QVERIFY(m_host->selection.given[0] && m_host->selection.asked[2] && m_host->selection.asked[3]);
        QVERIFY(!m_host->selection.asked[1] && !m_host->selection.given[1]);

        // Another dictionary opens with the same program-wide choices and its own languages.
        other.selection.pages = QStringLiteral("7");
        {
            frmTestOptions options(other, languages);
            QVERIFY(child<QRadioButton>(&options, "optPages")->isChecked());
            QVERIFY(child<QRadioButton>(&options, "optEndStart")->isChecked());
            QVERIFY(child<QRadioButton>(&options, "optWithoutTyping")->isChecked());
            QCOMPARE(child<QLineEdit>(&options, "txtPages")->text(), QStringLiteral("7"));
            QCOMPARE(child<QListWidget>(&options, "lstAsked")->item(0)->text(), QStringLiteral("Dutch"));
            child<QRadioButton>(&options, "optSelection")->setChecked(true);
            child<QPushButton>(&options, "cmdCancel")->click(); // changes nothing
        }
        QCOMPARE(settings.scope, TestScope::Pages);

        // No given or no asked language: the message, and the dialog stays open.
        {
            frmTestOptions options(other, languages);
            options.show();
            auto *given = child<QListWidget>(&options, "lstGiven");
            given->item(0)->setSelected(true);
            QTest::keyClick(given, Qt::Key_Delete);
            child<QPushButton>(&options, "cmdOk")->click();
            QVERIFY(options.isVisible());
            QCOMPARE(shownTexts().last(), QStringLiteral("You have to add a language in the given-box."));
            child<QListWidget>(&options, "lstLanguages")->item(0)->setSelected(true);
            child<QPushButton>(&options, "cmdGiven")->click();
            child<QListWidget>(&options, "lstAsked")->item(0)->setSelected(true);
            child<QPushButton>(&options, "cmdAskedBack")->click();
            child<QPushButton>(&options, "cmdOk")->click();
            QCOMPARE(shownTexts().last(), QStringLiteral("You have to add a language in the asked-box."));
            QVERIFY(options.isVisible());
        }
    }

    void rowsFollowTheSelection()
    {
        m_host->selection.given.fill(false);
        m_host->selection.asked.fill(false);
        m_host->selection.asked[0] = true;
        m_host->selection.given[2] = true;
        m_host->selection.asked[3] = true;
        open({{"1", "a", "b", "c", "d"}}, {"L1", "L2", "L3", "L4"});
        // The question comes first, above the answers, whichever column holds it.
        QCOMPARE(m_window->answerBoxes().size(), 3);
        QCOMPARE(text("lblLanguage_0"), QStringLiteral("L3:"));
        QCOMPARE(text("lblLanguage_1"), QStringLiteral("L1:"));
        QCOMPARE(text("lblLanguage_2"), QStringLiteral("L4:"));
        QVERIFY(m_window->answerBoxes().at(0)->isReadOnly());
        QVERIFY(!m_window->answerBoxes().at(1)->isReadOnly());
        // The window grows with its rows; the score frame stays below the rows.
        QVERIFY(child<QWidget>(m_window.get(), "fraScore")->y() > child<QWidget>(m_window.get(), "fraWords")->geometry().bottom());
        m_window->StartTesting();
        QCOMPARE(text("txtWord_0"), QStringLiteral("c"));
        QCOMPARE(QApplication::focusWidget(), m_window->answerBoxes().at(1));
        // A symbol typed into the last word box arrives as text.
        m_window->answerBoxes().at(2)->setFocus();
        QCOMPARE(m_window->lastWordBox(), 2);
        SymbolKeyFilter::typeText(m_window->answerBoxes().at(m_window->lastWordBox()), QStringLiteral("é"));
        QCOMPARE(text("txtWord_2"), QStringLiteral("é"));
    }

    void hintShowsLettersOfTheFocusedRow()
    {
        m_host->selection.asked[2] = true;
        CurrentTestSettings().mode = AnswerMode::WithoutTyping;
        open({{"1", "house", "huis", "woning"}}, {"English", "Dutch", "Dutch"});
        m_window->StartTesting();
        // Before any row had the focus: the first asked row.
        RandomSource::instance().queue({0.0, 0.5, 0.9});
        QPushButton *hint = child<QPushButton>(m_window.get(), "cmdHint");
        QVERIFY(hint->isEnabled());
        hint->click();
        QCOMPARE(QApplication::focusWidget(), m_window->answerBoxes().at(1));
        m_window->answerBoxes().at(2)->setFocus();
        hint->click();
        m_window->answerBoxes().at(0)->setFocus();
        hint->click();
        QCOMPARE(shownTexts(), (QStringList{"First two letters: hu", "Last two letters: ng", "First and last letter: h...e"}));
        QCOMPARE(MessageBox::shown().first().title, QStringLiteral("Hint"));
        QCOMPARE(text("lblCCorrect"), QStringLiteral("0"));
    }

    // After a hint the keys go back to the box it was for, with the cursor at the end: typing
    // goes on there and Enter checks, instead of asking for the hint again.
    void hintGivesTheKeysBackToItsBox()
    {
        m_host->selection.asked[2] = true;
        frmTest *window = open({{"1", "house", "huis", "woning"}}, {"English", "Dutch", "Dutch"});
        window->StartTesting();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QLineEdit *second = child<QLineEdit>(window, "txtWord_2");
        QCOMPARE(QApplication::focusWidget(), second);
        QTest::keyClicks(second, QStringLiteral("wo"));
        QTest::keyClick(second, Qt::Key_Home);
        RandomSource::instance().queue({0.0});
        QTest::keyClick(second, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "cmdHint"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(shownTexts(), QStringList{"First two letters: wo"});
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(second->cursorPosition(), 2);
        QTest::keyClicks(second, QStringLiteral("ning"));
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(second->text(), QStringLiteral("woning"));
        QCOMPARE(second->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(text("cmdCheckNext"), QStringLiteral("&Next"));
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void multipleChoiceByKeyboard()
    {
        CurrentTestSettings().mode = AnswerMode::MultipleChoice;
        RandomSource::instance().seed(3);
        open();
        QVERIFY(child<QWidget>(m_window.get(), "picMulti")->isVisible());
        QCOMPARE(text("optAnswer_0"), QStringLiteral("Answer 1"));
        m_window->StartTesting();
        QVERIFY(!child<QPushButton>(m_window.get(), "cmdHint")->isEnabled());
        QCOMPARE(text("txtMultiWord_0"), QStringLiteral("house"));
        QStringList choices;
        for (int c = 0; c < 4; ++c)
            choices.append(child<QRadioButton>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c))->toolTip());
        QCOMPARE((QSet<QString>(choices.cbegin(), choices.cend())), (QSet<QString>{"huis", "boom", "fiets", "kaas"}));

        // The first choice has the focus and is not picked. The arrow keys take the pick along
        // with the focus, round the group, and Enter checks the choice that has both.
        const auto choice = [this](int c) { return child<QRadioButton>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c)); };
        const auto focused = [] { return qobject_cast<QRadioButton *>(QApplication::focusWidget()); };
        QCOMPARE(focused(), choice(0));
        QVERIFY(!choice(0)->isChecked());
        QTest::keyClick(focused(), Qt::Key_Up);
        QCOMPARE(focused(), choice(3));
        QVERIFY(choice(3)->isChecked());
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(focused(), choice(0));
        QVERIFY(choice(0)->isChecked() && !choice(3)->isChecked());
        const int right = int(choices.indexOf(QStringLiteral("huis")));
        for (int c = 0; c < right; ++c)
            QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(focused(), choice(right));
        QVERIFY(choice(right)->isChecked());
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("CORRECT!"));
        QCOMPARE(choice(right)->palette().color(QPalette::WindowText), QColor(0, 128, 0));

        // Next: nothing picked; Space picks the focused choice, and a wrong pick shows red
        // beside the right one in green.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), choice(0));
        QVERIFY(!choice(0)->isChecked());
        QCOMPARE(choice(0)->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(choice(0)->isChecked());
        int rightNow = 0;
        while (choice(rightNow)->toolTip() != QLatin1String("boom"))
            ++rightNow;
        const int wrongPick = (rightNow + 1) % 4;
        for (int c = 0; c < wrongPick; ++c)
            QTest::keyClick(focused(), Qt::Key_Down);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("WRONG!"));
        QCOMPARE(choice(wrongPick)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(choice(rightNow)->palette().color(QPalette::WindowText), QColor(0, 128, 0));

        // With nothing picked, Enter and Check do nothing; a key 1 to 4 picks that choice.
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!choice(0)->isChecked());
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(child<QLabel>(m_window.get(), "lblCorrectWrong")->isHidden());
        QVERIFY(!child<QPushButton>(m_window.get(), "cmdCheckNext")->isEnabled());
        QCOMPARE(m_window->run().checkedCount(), 2);
        QTest::keyClick(focused(), Qt::Key_3);
        QCOMPARE(focused(), choice(2));
        QVERIFY(choice(2)->isChecked());
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(m_window->run().checkedCount(), 3);
        QVERIFY(!child<QLabel>(m_window.get(), "lblCorrectWrong")->isHidden());

        // Stopping gives the choices their design texts back.
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { QTest::keyClick(results, Qt::Key_Escape); });
        m_window->StopTesting();
        QCOMPARE(text("optAnswer_2"), QStringLiteral("Answer 3"));
        QVERIFY(text("txtMultiWord_0").isEmpty());
    }

    // The choices are words of the dictionary, each different, never empty and never the right
    // word twice: a word that two entries share is offered once, and an empty cell never.
    void choicesAreRealChoices()
    {
        CurrentTestSettings().mode = AnswerMode::MultipleChoice;
        QList<QStringList> entries;
        for (int i = 0; i < 10; ++i)
            entries.append({"1", QStringLiteral("e%1").arg(i), QStringLiteral("d%1").arg(i)});
        entries.append({"1", "e10", "D3"});
        entries.append({"1", "e11", ""});
        RandomSource::instance().seed(17);
        open(entries);
        m_window->StartTesting();
        for (int question = 0; question < 12; ++question) {
            const QString right = m_window->run().word(m_window->run().currentEntry(), 1);
            QSet<QString> shown;
            int rights = 0;
            for (int c = 0; c < 4; ++c) {
                auto *choice = child<QRadioButton>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c));
                QVERIFY(!choice->isHidden());
                rights += choice->toolTip() == right ? 1 : 0;
                // The one empty choice there can be is the entry's own empty word.
                QVERIFY2(!choice->toolTip().isEmpty() || right.isEmpty(), "an empty choice");
                shown.insert(choice->toolTip().toCaseFolded());
            }
            QCOMPARE(shown.size(), 4);
            QCOMPARE(rights, 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
            m_window->CheckWord();
            if (question < 11)
                m_window->NextWord();
        }
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { results->close(); });
        m_window->StopTesting();

        // A dictionary of two different words offers two choices; the arrows go round those.
        open({{"1", "a", "ja"}, {"1", "b", "JA"}, {"1", "c", ""}, {"1", "d", "nee"}});
        m_window->StartTesting();
        const auto visible = [this] {
            int count = 0;
            for (int c = 0; c < 4; ++c)
                count += child<QWidget>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c))->isHidden() ? 0 : 1;
            return count;
        };
        QCOMPARE(visible(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(m_window.get(), "optAnswer_0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4); // no fourth choice
        QVERIFY(child<QRadioButton>(m_window.get(), "optAnswer_0")->isChecked());
    }

    // With two answer groups the arrow keys move only within the group that has the focus.
    void arrowsStayInTheirGroup()
    {
        CurrentTestSettings().mode = AnswerMode::MultipleChoice;
        m_host->selection.asked[2] = true;
        open({{"1", "a", "b", "c"}, {"1", "d", "e", "f"}, {"1", "g", "h", "i"}, {"1", "j", "k", "l"}},
             {"L1", "L2", "L3"});
        m_window->StartTesting();
        const auto choice = [this](int c) { return child<QRadioButton>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c)); };
        QTest::keyClick(choice(0), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), choice(3));
        QTest::keyClick(choice(3), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), choice(0));
        QTest::keyClick(choice(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), choice(4));
        QTest::keyClick(choice(4), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), choice(5));
        QVERIFY(choice(0)->isChecked() && choice(5)->isChecked());
    }

    void wrongWordsSavedAndRetested()
    {
        const QString dir = TestEnvironment::rootPath();
        const QString path = QDir(dir).filePath(QStringLiteral("wrong.vcb"));
        open();
        m_window->StartTesting();
        const QStringList answers{"huis", "x", "fiets", "y"};
        for (const QString &answer : answers) {
            child<QLineEdit>(m_window.get(), "txtWord_1")->setText(answer);
            m_window->CheckWord();
            if (answer != answers.last())
                m_window->NextWord();
        }
        // Save: refused over an open dictionary, asks before replacing, then writes the bytes of
        // the writer for exactly the wrong entries; "Test wrong words" prepares the retest.
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        existing.close();
        m_host->openFiles = {path};
        m_host->saveAs = {path, path, path, QDir(dir).filePath(QStringLiteral("missing/folder/x.vcb"))};
        QStringList steps;
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [&](QWidget *widget) {
            auto *results = static_cast<frmTestResults *>(widget);
            steps << child<QLabel>(results, "lblJudgement")->text();
            QVERIFY(!results->saveWrongWords()); // open in a window
            m_host->openFiles.clear();
            MessageBox::queueAnswer(MessageBox::Answer::No);
            QVERIFY(!results->saveWrongWords()); // not replaced
            steps << QString::fromLatin1(Program::readFile(path));
            MessageBox::queueAnswer(MessageBox::Answer::Yes);
            QVERIFY(results->saveWrongWords());
            QVERIFY(!results->saveWrongWords()); // the folder does not exist
            QTest::keyClick(child<QPushButton>(results, "cmdTest"), Qt::Key_Space);
        });
        m_window->NextWord();
        QCOMPARE(steps, (QStringList{"Judgment: You better learn this again!", "old"}));
        QCOMPARE(shownTexts().mid(1), (QStringList{MessageTexts::active().fileOpenInWindow,
                                                    MessageTexts::active().replaceFile.arg("wrong.vcb"),
                                                    MessageTexts::active().replaceFile.arg("wrong.vcb"),
                                                    MessageTexts::active().unexpectedError}));
        const QList<QStringList> entries = houseEntries();
        QCOMPARE(Program::readFile(path),
                 serializeVcb(QStringLiteral("teacher"), {"Page", "English", "Dutch"}, {entries.at(1), entries.at(3)}));

        m_window->StartTesting();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Test yourself (wrong words)"));
        QCOMPARE(m_window->run().questions(), (QList<int>{1, 3}));
        QCOMPARE(text("txtWord_0"), QStringLiteral("tree"));
    }

    void answerSounds()
    {
        const QString missing = QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("gone.wav"));
        m_host->good = missing;
        open();
        m_window->StartTesting();
        AnswerSound::clearCalls();
        child<QLineEdit>(m_window.get(), "txtWord_1")->setText(QStringLiteral("huis"));
        m_window->CheckWord();
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("CORRECT!"));
        QCOMPARE(AnswerSound::calls().size(), 2);
        QCOMPARE(AnswerSound::calls().at(0).path, missing);
        QCOMPARE(AnswerSound::calls().at(1).kind, AnswerSound::Call::Beep);
        m_window->NextWord();
        QCOMPARE(AnswerSound::calls().last().kind, AnswerSound::Call::Stop);

        // An empty setting is silence.
        AnswerSound::clearCalls();
        m_window->CheckWord();
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("WRONG!"));
        QVERIFY(AnswerSound::calls().isEmpty());

        // Through the real player: a file that is no sound and a missing one are skipped without
        // a message, with or without a sound device, and the verdict shows all the same.
        const QString broken = QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("broken.wav"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF not a wave at all");
        file.close();
        struct RealPlayer {
            RealPlayer() { AnswerSound::setTestMode(false); }
            ~RealPlayer()
            {
                StopAnswerSound();
                AnswerSound::setTestMode(true);
            }
        } player;
        m_host->good = broken;
        m_host->wrong = missing;
        // Without the sound module every sound is the beep; the built one is loaded to play.
        AnswerSound::setModulePath(QDir(TestEnvironment::rootPath()).filePath(QStringLiteral("libnone.so")));
        PlayAnswerSound(broken);
        QVERIFY(!AnswerSound::moduleLoaded());
        AnswerSound::setModulePath(QStringLiteral(WORDFOLIO_SOUND_MODULE));
        for (const QString &typed : {QStringLiteral("fiets"), QStringLiteral("x")}) {
            m_window->NextWord();
            child<QLineEdit>(m_window.get(), "txtWord_1")->setText(typed);
            m_window->CheckWord();
            QTest::qWait(50);
            QCOMPARE(text("lblCorrectWrong"), typed == QLatin1String("x") ? QStringLiteral("WRONG!") : QStringLiteral("CORRECT!"));
        }
        QVERIFY(AnswerSound::moduleLoaded());
        AnswerSound::setModulePath(QString());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Nothing is clipped in either language: every caption of the options dialog and the
    // choices of multiple choice lie wholly inside their frames.
    void captionsAndChoicesFit()
    {
        for (int language : {0, 1}) {
            setInterfaceLanguage(language);
            frmTestOptions options(*m_host, Languages);
            for (QAbstractButton *caption : options.findChildren<QAbstractButton *>()) {
                QVERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(caption->objectName()));
                QVERIFY2(caption->parentWidget()->rect().contains(caption->geometry()), qPrintable(caption->objectName()));
            }
            QLabel *example = child<QLabel>(&options, "lblEG");
            QVERIFY(example->width() >= example->sizeHint().width());
            QVERIFY(example->parentWidget()->rect().contains(example->geometry()));
            QVERIFY(!example->geometry().intersects(child<QWidget>(&options, "txtPages")->geometry()));

            CurrentTestSettings().mode = AnswerMode::MultipleChoice;
            open();
            QWidget *group = child<QWidget>(m_window.get(), "picMultiAsked_0");
            for (int c = 0; c < 4; ++c) {
                QWidget *choice = child<QWidget>(m_window.get(), QStringLiteral("optAnswer_%1").arg(c));
                QVERIFY(group->rect().contains(choice->geometry()));
                QVERIFY(choice->height() >= choice->sizeHint().height());
            }
            QVERIFY(child<QWidget>(m_window.get(), "picMulti")->rect().contains(group->geometry()));
            m_window.reset();
            CurrentTestSettings().mode = AnswerMode::TypedIgnoringCase;
        }
        setInterfaceLanguage(0);
    }

    // Every control of the three windows has a name for assistive tools, in both languages.
    void controlsHaveAccessibleNames()
    {
        const auto unnamed = [](QWidget *top) {
            QStringList missing;
            for (QWidget *w : top->findChildren<QWidget *>()) {
                const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                                     || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QProgressBar *>(w);
                if (!control || !w->isVisibleTo(top))
                    continue;
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
                if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                    missing.append(w->objectName());
            }
            return missing;
        };
        for (int language : {0, 1}) {
            setInterfaceLanguage(language);
            for (AnswerMode mode : {AnswerMode::TypedIgnoringCase, AnswerMode::MultipleChoice}) {
                CurrentTestSettings().mode = mode;
                open();
                m_window->StartTesting();
                QCOMPARE(unnamed(m_window.get()), QStringList());
                m_window->CheckWord();
                frmTestResults results(*m_host, m_window->run(), QStringLiteral("Page"), true, m_window.get());
                results.show();
                QCOMPARE(unnamed(&results), QStringList());
            }
            frmTestOptions options(*m_host, Languages);
            options.show();
            QCOMPARE(unnamed(&options), QStringList());
        }
        setInterfaceLanguage(0);
    }

    void dutchTexts()
    {
        setInterfaceLanguage(1);
        open(houseEntries() << QStringList{" ", "door", "deur"});
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Overhoor jezelf"));
        m_window->StartTesting();
        QCOMPARE(child<QGroupBox>(m_window.get(), "fraWords")->title(), QStringLiteral("&Woorden (Pagina 1)"));
        QCOMPARE(text("lblQuestionNumber"), QStringLiteral("Vraag 1 van 5"));
        child<QLineEdit>(m_window.get(), "txtWord_1")->setText(QStringLiteral("hiuis"));
        m_window->CheckWord();
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("FOUT!"));
        QCOMPARE(text("cmdCheckNext"), QStringLiteral("&Volgend"));
        QCOMPARE(child<QLabel>(m_window.get(), "lblFeedback")->accessibleName(),
                 QStringLiteral("Jouw antwoord: hiuis \u2014 Goed: huis"));
        QCOMPARE(text("cmdCountRight"), QStringLiteral("Toch &goed rekenen"));
        // An entry without a page shows no empty page.
        for (int i = 0; i < 4; ++i)
            m_window->NextWord();
        QCOMPARE(child<QGroupBox>(m_window.get(), "fraWords")->title(), QStringLiteral("&Woorden"));
        QCOMPARE(text("cmdKnewIt"), QStringLiteral("I&k wist het"));
        QCOMPARE(text("cmdDidNotKnow"), QStringLiteral("Ik wist het &niet"));
        setInterfaceLanguage(0);
    }
};

WORDFOLIO_TEST(TestWindowTests);
#include "TestWindowTests.moc"
