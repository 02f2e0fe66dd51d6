#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/TestSelection.h"
#include "document/VcbFormat.h"
#include "texts/TextTables.h"
#include "platform/RandomSource.h"
#include "platform/ui/AnswerSound.h"
#include "platform/ui/MessageBox.h"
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
        QCOMPARE(text("lblPercentage"), QStringLiteral("100%"));
        QTest::keyClick(window, Qt::Key_T, Qt::AltModifier); // S&tart, clicked after a short animation
        QTRY_VERIFY(window->isTesting());
        QVERIFY(m_host->running);
        QCOMPARE(child<QGroupBox>(window, "fraWords")->title(), QStringLiteral("&Words (Page 1)"));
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
        QCOMPARE(answer->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(text("cmdCheckNext"), QStringLiteral("&Next"));
        QTest::keyClick(answer, Qt::Key_Return); // Enter goes on
        QCOMPARE(child<QGroupBox>(window, "fraWords")->title(), QStringLiteral("&Words (Page 2)"));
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
        // The window's "Questions asked" and "% correct", then what the results show.
        QCOMPARE(seen, (QStringList{asked, percentages.section('/', 0, 0), asked, right, wrong,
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

    void withoutTypingShowsTheWordsAndCountsNothing()
    {
        CurrentTestSettings().mode = AnswerMode::WithoutTyping;
        open(houseEntries().mid(0, 1));
        QVERIFY(child<QLineEdit>(m_window.get(), "txtWord_1")->isReadOnly());
        m_window->StartTesting();
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(m_window.get(), "cmdCheckNext"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(text("txtWord_1"), QStringLiteral("huis"));
        QVERIFY(child<QLabel>(m_window.get(), "lblCorrectWrong")->isHidden());
        QCOMPARE(text("lblCCorrect"), QStringLiteral("0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // no results dialog follows
        QVERIFY(!m_window->isTesting());
        QVERIFY(AnswerSound::calls().size() >= 1);
        for (const AnswerSound::Call &call : AnswerSound::calls())
            QCOMPARE(call.kind, AnswerSound::Call::Stop);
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
            // A click in the pages box chooses pages; what arrives in it is filtered.
            QLineEdit *pages = child<QLineEdit>(&options, "txtPages");
            QTest::mouseClick(pages, Qt::LeftButton);
            QVERIFY(child<QRadioButton>(&options, "optPages")->isChecked());
            QTest::keyClicks(pages, QStringLiteral("2,x 4-5"));
            pages->insert(QStringLiteral("a,9"));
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
        QCOMPARE(settings.pageList, (QList<qint16>{2, 4, 5, 9}));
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
        QCOMPARE(m_window->answerBoxes().size(), 3);
        QCOMPARE(text("lblLanguage_0"), QStringLiteral("L1:"));
        QCOMPARE(text("lblLanguage_1"), QStringLiteral("L3:"));
        QCOMPARE(text("lblLanguage_2"), QStringLiteral("L4:"));
        QVERIFY(!m_window->answerBoxes().at(0)->isReadOnly());
        QVERIFY(m_window->answerBoxes().at(1)->isReadOnly());
        // The window grows with its rows; the score frame stays below the rows.
        QVERIFY(child<QWidget>(m_window.get(), "fraScore")->y() > child<QWidget>(m_window.get(), "fraWords")->geometry().bottom());
        m_window->StartTesting();
        QCOMPARE(text("txtWord_1"), QStringLiteral("c"));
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

        // A group without a pick is wrong.
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("WRONG!"));
        QCOMPARE(m_window->run().correctCount(), 1);

        // Stopping gives the choices their design texts back.
        Dialogs::whenModal(QStringLiteral("frmTestResults"), [](QWidget *results) { QTest::keyClick(results, Qt::Key_Escape); });
        m_window->StopTesting();
        QCOMPARE(text("optAnswer_2"), QStringLiteral("Answer 3"));
        QVERIFY(text("txtMultiWord_0").isEmpty());
    }

    void equalWordsAreBothRight()
    {
        CurrentTestSettings().mode = AnswerMode::MultipleChoice;
        open({{"1", "a", "same"}, {"1", "b", "same"}, {"1", "c", "x"}, {"1", "d", "y"}});
        // Entry 0 in slot 0 (the draw for that slot is not used); then entries 1, 2 and 3.
        RandomSource::instance().queue({0.0, 0.3, 0.3, 0.6, 0.9});
        m_window->StartTesting();
        auto *second = child<QRadioButton>(m_window.get(), "optAnswer_1");
        QCOMPARE(second->toolTip(), QStringLiteral("same"));
        second->setChecked(true);
        m_window->CheckWord();
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("CORRECT!"));
        QCOMPARE(child<QRadioButton>(m_window.get(), "optAnswer_0")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(second->palette().color(QPalette::WindowText), QColor(0, 128, 0));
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
        for (const QString &typed : {QStringLiteral("fiets"), QStringLiteral("x")}) {
            m_window->NextWord();
            child<QLineEdit>(m_window.get(), "txtWord_1")->setText(typed);
            m_window->CheckWord();
            QTest::qWait(50);
            QCOMPARE(text("lblCorrectWrong"), typed == QLatin1String("x") ? QStringLiteral("WRONG!") : QStringLiteral("CORRECT!"));
        }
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
        open();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Overhoor jezelf"));
        m_window->StartTesting();
        QCOMPARE(child<QGroupBox>(m_window.get(), "fraWords")->title(), QStringLiteral("&Woorden (Pagina 1)"));
        m_window->CheckWord();
        QCOMPARE(text("lblCorrectWrong"), QStringLiteral("FOUT!"));
        QCOMPARE(text("cmdCheckNext"), QStringLiteral("&Volgend"));
        setInterfaceLanguage(0);
    }
};

WORDFOLIO_TEST(TestWindowTests);
#include "TestWindowTests.moc"
