// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "TmpfsMount.h"

#include "shell/ui/Main.h"
#include "shell/ui/MemoryCommands.h"
#include "shell/ui/frmMain.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/frmTest.h"
#include "memory/LearningMemory.h"
#include "memory/LocalDays.h"
#include "memory/ui/frmStatistics.h"
#include "document/DocumentSlots.h"
#include "document/VcbFormat.h"
#include "document/DictionaryModel.h"
#include "document/ui/frmDictionary.h"
#include "texts/TextTables.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QHash>
#include <QLineEdit>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using Dialogs::child;

namespace {

const QStringList Languages{u"English"_s, u"French"_s};

QList<QStringList> sixWords()
{
    return {{u"1"_s, u"house"_s, u"maison"_s}, {u"1"_s, u"dog"_s, u"chien"_s}, {u"2"_s, u"cat"_s, u"chat"_s},
            {u"2"_s, u"tree"_s, u"arbre"_s},   {u"3"_s, u"water"_s, u"eau"_s},  {u"3"_s, u"bread"_s, u"pain"_s}};
}

QString dictionaryFile(const QString &name, const QList<QStringList> &entries = sixWords())
{
    return Program::writeFile(name, serializeVcb(u"teacher"_s, QStringList{u"Page"_s} + Languages, entries));
}

Direction englishToFrench()
{
    return Direction({u"English"_s}, {u"French"_s});
}

// Answers recorded in the history of the run as a test would record them, at a given time.
void answer(const QString &path, const QList<std::pair<int, Rating>> &answers, qint64 at)
{
    QVERIFY(Memory().open(LearningMemory::Attempt::Again));
    ReviewHistory &history = Memory().history();
    const ReviewHistory::DictionaryResult found = history.dictionary(path, Languages, sixWords(), at);
    QVERIFY(found.ok);
    const EntryKeyMaker keys(Languages, englishToFrench());
    for (const auto &[entry, rating] : answers) {
        ReviewHistory::Answer a;
        a.dictionary = found.id;
        a.direction = englishToFrench();
        a.entryKey = keys.key(sixWords().at(entry));
        a.correct = rating != Rating::Again;
        a.rating = rating;
        a.answeredAt = at;
        QVERIFY(history.recordAnswer(a).ok);
    }
}

qint64 rows(const char *table)
{
    QSqlQuery query(Memory().history().database());
    if (!query.exec(u"SELECT count(*) FROM "_s + QLatin1String(table)) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// Closes a test window whose test runs: Yes to stopping, and the results closed.
void closeRunningTest(QWidget *window)
{
    MessageBox::queueAnswer(MessageBox::Answer::Yes);
    Dialogs::whenModal(u"frmTestResults"_s, [](QWidget *results) { results->close(); });
    window->close();
}

// Runs the test window that the command opens to its end, typing each answer: answerFor gets
// the given word and returns what the learner types. Returns the words asked, in order.
QStringList runTest(const QString &command, const std::function<QString(const QString &)> &answerFor)
{
    QStringList asked;
    Dialogs::whenModal(u"frmTest"_s, [&](QWidget *window) {
        auto *test = static_cast<frmTest *>(window);
        if (!test->isTesting())
            test->StartTesting();
        Dialogs::whenModal(u"frmTestResults"_s, [](QWidget *results) { results->close(); });
        while (test->isTesting()) {
            const QString given = child<QLineEdit>(test, "txtWord_0")->text();
            asked.append(given);
            child<QLineEdit>(test, "txtWord_1")->setText(answerFor(given));
            test->CheckWord();
            test->NextWord();
        }
        test->close();
    });
    Program::trigger(command);
    return asked;
}

// The French of an English word of sixWords(), right or not.
QString french(const QString &english, bool right)
{
    for (const QStringList &entry : sixWords()) {
        if (entry.at(1) == english)
            return right ? entry.at(2) : entry.at(2) + u"x"_s;
    }
    return QString();
}

// What a second connection finds in the history file: the reviews, and each card's due time
// by its English word.
struct Stored {
    int reviews = 0;
    int right = 0;
    QHash<QString, qint64> due;
};

Stored stored()
{
    Stored found;
    ReviewHistory other;
    if (!other.open(Memory().path()).isOpen())
        return found;
    QSqlQuery query(other.database());
    if (query.exec(u"SELECT count(*), total(correct) FROM reviews"_s) && query.next()) {
        found.reviews = query.value(0).toInt();
        found.right = int(query.value(1).toDouble());
    }
    const EntryKeyMaker keys(Languages, englishToFrench());
    query.exec(u"SELECT entry_key, due FROM cards"_s);
    while (query.next()) {
        for (const QStringList &entry : sixWords()) {
            if (keys.key(entry) == query.value(0).toString())
                found.due.insert(entry.at(1), query.value(1).toLongLong());
        }
    }
    return found;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBox::Shown &shown : MessageBox::shown())
        texts.append(shown.text);
    return texts;
}

} // namespace

// The learning memory's commands of the frame, through the real windows.
class MemoryCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }
    void cleanup() { Dialogs::cancelPending(); }

    // The status bar counts the active dictionary's words due today: due cards and the new
    // words the day still allows. It follows the answers, the options (new words a day, the
    // language), and the active window; a dictionary without a file shows none.
    void statusBarCountsTheWordsDueToday()
    {
        const QString path = dictionaryFile(u"words.vcb"_s);
        frmMain *main = Program::start({path});
        QVERIFY(!Memory().isOpen()); // not during start-up
        QTRY_COMPARE(main->dueText(), u"6 due today"_s);
        QVERIFY(main->findChild<QWidget *>(u"lblDueToday"_s)->isVisible());

        // A wrong answer is due again today, an easy one in days.
        answer(path, {{0, Rating::Again}, {1, Rating::Easy}}, QDateTime::currentSecsSinceEpoch());
        MemoryCommands::updateDueCount(*main);
        QCOMPARE(main->dueText(), u"5 due today"_s);

        // Three new words a day, two of them taken today: one card due and one new word.
        Dialogs::whenModal(u"frmOptions"_s, [](QWidget *options) {
            child<QTabWidget>(options, "Tab1")->setCurrentIndex(6);
            child<QSpinBox>(options, "spnNewPerDay")->setValue(3);
            child<QRadioButton>(options, "optDutch")->setChecked(true);
            child<QPushButton>(options, "cmdOk")->click();
        });
        Program::trigger(u"mnuOptions"_s);
        QCOMPARE(Settings::NewWordsPerDay.text(), u"3"_s);
        QCOMPARE(main->dueText(), u"2 vandaag te leren"_s);

        Program::trigger(u"mnuNewDictionary"_s);
        QTRY_VERIFY(main->dueText().isEmpty());
        QVERIFY(!main->findChild<QWidget *>(u"lblDueToday"_s)->isVisible());
    }

    // Learn asks the words due today, the longest overdue first, then new words in list order
    // up to the day's limit; typed, whatever the test options say, which stay as they were.
    void learnAsksTheDueWordsFirstThenNewOnes()
    {
        const QString path = dictionaryFile(u"words.vcb"_s);
        Settings::NewWordsPerDay.write(u"5"_s);
        frmMain *main = Program::start({path});
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Taken today also in the first minutes after midnight.
        const qint64 today = LocalDays::startOf(LocalDays::dateAt(now));
        answer(path, {{1, Rating::Good}}, std::max(now - 120, today));           // due in 8 minutes
        answer(path, {{3, Rating::Again}, {5, Rating::Easy}}, std::max(now - 300, today)); // 3 is overdue, 5 waits days
        CurrentTestSettings().mode = AnswerMode::MultipleChoice;
        CurrentTestSettings().scope = TestScope::Selection;
        CurrentTestSettings().order = QuestionOrder::Random;

        QStringList asked;
        AnswerMode during = AnswerMode::MultipleChoice;
        QString title;
        bool started = false;
        bool options = true;
        Dialogs::whenModal(u"frmTest"_s, [&](QWidget *window) {
            auto *test = static_cast<frmTest *>(window);
            during = CurrentTestSettings().mode;
            title = test->windowTitle();
            started = test->isTesting();
            options = child<QPushButton>(test, "cmdOptions")->isEnabled();
            for (int question : test->run().questions())
                asked.append(test->run().word(question, 0));
            closeRunningTest(test);
        });
        QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(title, u"Learn due words"_s);
        QVERIFY(started); // at once: the words are chosen
        QVERIFY(!options);
        // Five new words a day, three of them taken today: house and cat of those without one.
        QCOMPARE(asked, (QStringList{u"tree"_s, u"dog"_s, u"house"_s, u"cat"_s}));
        QCOMPARE(during, AnswerMode::TypedIgnoringCase);
        QCOMPARE(CurrentTestSettings().mode, AnswerMode::MultipleChoice);
        QCOMPARE(CurrentTestSettings().scope, TestScope::Selection);
        QVERIFY(Program::action(u"Toolbar_0_Learn"_s)->isEnabled());
    }

    // Learn says why it does not start: a dictionary never saved, nothing due today.
    void learnSaysWhyItCannotStart()
    {
        frmMain *main = Program::start();
        frmDictionary *unsaved = Program::activeDictionary();
        unsaved->model()->appendEntries(sixWords());
        UpdateEditCommands(*unsaved);
        Program::trigger(u"mnuLearn"_s);
        Settings::NewWordsPerDay.write(u"0"_s);
        DiscardMainWindow();
        main = Program::start({dictionaryFile(u"words.vcb"_s)});
        Program::trigger(u"Toolbar_0_Learn"_s);
        const MemoryTextsRecord &texts = MemoryTexts::active();
        QCOMPARE(shownTexts(), (QStringList{texts.saveFirst, texts.nothingDue}));
        QCOMPARE(main->dueText(), u"0 due today"_s);
    }

    // Forgetting asks first; No keeps every answer, Yes forgets the dictionary's and no other's.
    void forgettingAsksFirst()
    {
        const QString path = dictionaryFile(u"words.vcb"_s);
        const QString other = dictionaryFile(u"other.vcb"_s);
        frmMain *main = Program::start({path});
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        answer(path, {{0, Rating::Good}, {1, Rating::Easy}}, now);
        answer(other, {{2, Rating::Good}}, now);

        Program::trigger(u"mnuForgetHistory"_s); // the safe answer: No
        QCOMPARE(rows("reviews"), 3);
        QCOMPARE(shownTexts(), QStringList{MemoryTexts::active().forgetQuestion.arg(u"words.vcb"_s)});
        QCOMPARE(MessageBox::shown().first().buttons, MessageBox::Buttons::YesNo);

        // Enter in the real question keeps the history: No is the button it presses.
        MessageBox::setTestMode(false);
        QString pressed;
        Dialogs::whenModal([&pressed](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box && box->defaultButton());
            pressed = box->defaultButton()->text();
            box->defaultButton()->click();
        });
        Program::trigger(u"mnuForgetHistory"_s);
        MessageBox::setTestMode(true);
        QCOMPARE(pressed, QDialogButtonBox(QDialogButtonBox::No).button(QDialogButtonBox::No)->text());
        QCOMPARE(rows("reviews"), 3);

        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(u"mnuForgetHistory"_s);
        QCOMPARE(rows("reviews"), 1);
        QCOMPARE(rows("cards"), 1);
        QCOMPARE(main->dueText(), u"6 due today"_s);
    }

    // The export proposes a file and never replaces one unasked; No keeps the old file, Yes
    // writes the history, Cancel does nothing.
    void exportNeverReplacesAFileUnasked()
    {
        const QString path = dictionaryFile(u"words.vcb"_s);
        Program::start({path});
        answer(path, {{0, Rating::Good}}, QDateTime::currentSecsSinceEpoch());
        const QString target = Program::writeFile(u"history.csv"_s, "keep this");

        FileDialog::queueFileName(target);
        Program::trigger(u"mnuExportHistory"_s); // replace? the safe answer: No
        QCOMPARE(Program::readFile(target), QByteArray("keep this"));
        QVERIFY(FileDialog::requests().last().initialPath.endsWith(u"/learning history.csv"_s));
        QCOMPARE(shownTexts(), QStringList{MessageTexts::active().replaceFile.arg(u"history.csv"_s)});

        FileDialog::queueFileName(target);
        MessageBox::queueAnswer(MessageBox::Answer::Yes);
        Program::trigger(u"mnuExportHistory"_s);
        const QList<QByteArray> lines = Program::readFile(target).split('\n');
        QVERIFY(lines.first().startsWith("\xEF\xBB\xBFtime,dictionary,entry"));
        QVERIFY(lines.at(1).contains("words.vcb"));

        MessageBox::clearShown();
        FileDialog::queueFileName(QString());
        Program::trigger(u"mnuExportHistory"_s);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Statistics opens over the active dictionary, which it offers to show alone.
    void statisticsShowTheActiveDictionary()
    {
        const QString path = dictionaryFile(u"words.vcb"_s);
        Program::start({path});
        answer(path, {{0, Rating::Good}, {1, Rating::Again}}, QDateTime::currentSecsSinceEpoch());
        QStringList scopes;
        QStringList today;
        Dialogs::whenModal(u"frmStatistics"_s, [&](QWidget *window) {
            auto *statistics = static_cast<frmStatistics *>(window);
            auto *scope = child<QComboBox>(window, "cboScope");
            for (int i = 0; i < scope->count(); ++i)
                scopes.append(scope->itemText(i));
            statistics->setShowsThisDictionary(true);
            today = statistics->table(frmStatistics::ReviewsTab).rows.last();
            window->close();
        });
        Program::trigger(u"mnuStatistics"_s);
        QCOMPARE(scopes, (QStringList{u"All dictionaries"_s, u"This dictionary: words.vcb"_s}));
        QCOMPARE(today, (QStringList{QDate::currentDate().toString(Qt::ISODate), u"2"_s, u"1"_s}));
    }
};

// A history that cannot be used, as the faults come, through the real windows: the program goes
// on, the learner is told why, and nothing of the history is lost.
class MemoryFaultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }
    void cleanup() { Dialogs::cancelPending(); }

    // A damaged file is kept aside whole and a new history started; the learner is told where
    // the old one is, once, as soon as the history is first opened.
    void damagedHistoryIsKeptAside()
    {
        const QByteArray damaged = QByteArray("[Wordfolio File] no database here\n").repeated(300);
        Program::writeFile(u"data/Wordfolio/memory.sqlite"_s, damaged);
        const QString path = dictionaryFile(u"words.vcb"_s);
        frmMain *main = Program::start({path});
        QTRY_COMPARE(main->dueText(), u"6 due today"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString told = MessageBox::shown().first().text;
        const QString aside = Memory().lastOpen().keptAside;
        QVERIFY(aside.startsWith(Memory().path() + u".damaged-"_s));
        QCOMPARE(Program::readFile(aside), damaged);
        QCOMPARE(told, MemoryTexts::active().recovered.arg(Memory().path(), aside));

        Dialogs::whenModal(u"frmStatistics"_s, [](QWidget *window) { window->close(); });
        Program::trigger(u"mnuStatistics"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    // Another process holds the history: the quiet count gives up without a word; Learn says
    // why it cannot start, every time it is chosen; once the other lets go, Learn runs.
    void historyHeldByAnotherProcess()
    {
        {
            ReviewHistory made;
            QVERIFY(made.open(Memory().path()).isOpen());
        }
        QProcess locker;
        locker.start(QStringLiteral(WORDFOLIO_MEMORY_HELPER), {u"lock"_s, Memory().path()});
        QVERIFY(locker.waitForStarted());
        QVERIFY(locker.waitForReadyRead(10000));
        QCOMPARE(locker.readLine().trimmed(), QByteArray("locked"));

        frmMain *main = Program::start({dictionaryFile(u"words.vcb"_s)});
        QTRY_VERIFY(Memory().lastOpen().status == ReviewHistory::Status::Locked);
        QVERIFY(main->dueText().isEmpty());
        QVERIFY(MessageBox::shown().isEmpty());

        Program::trigger(u"mnuLearn"_s);
        Program::trigger(u"mnuLearn"_s);
        const QString told = shownTexts().value(0);
        QVERIFY2(told.startsWith(MemoryTexts::active().locked.arg(Memory().path())), qPrintable(told));
        QVERIFY(told.contains(MemoryTexts::active().cannotLearn));
        QCOMPARE(shownTexts(), (QStringList{told, told}));

        locker.closeWriteChannel();
        QVERIFY(locker.waitForFinished(10000));
        bool opened = false;
        Dialogs::whenModal(u"frmTest"_s, [&opened](QWidget *window) {
            opened = true;
            closeRunningTest(window);
        });
        Program::trigger(u"mnuLearn"_s);
        QVERIFY(opened);
        QCOMPARE(shownTexts().mid(2), QStringList{MessageTexts::active().stopTesting});
    }

    // A folder that cannot be written (a read-only mount): the statistics and Learn say so.
    void readOnlyFolder()
    {
        const QString folder = TestEnvironment::rootPath() + u"/readonly"_s;
        QVERIFY(QDir().mkpath(folder));
        TmpfsMount mount(folder, 1024);
        if (!mount.isMounted())
            QSKIP("a read-only folder needs a mount (root) here");
        Memory().setPath(folder + u"/memory.sqlite"_s);
        {
            ReviewHistory made;
            QVERIFY(made.open(Memory().path()).isOpen());
        }
        QVERIFY(mount.remountReadOnly());
        Program::start({dictionaryFile(u"words.vcb"_s)});
        Program::trigger(u"mnuStatistics"_s);
        Program::trigger(u"mnuLearn"_s);
        const MemoryTextsRecord &texts = MemoryTexts::active();
        const QStringList told = shownTexts();
        QCOMPARE(told.size(), 2);
        QVERIFY2(told.at(0).startsWith(texts.readOnly.arg(Memory().path()) + u"\n\n"_s + texts.cannotShow),
                 qPrintable(told.at(0)));
        QVERIFY2(told.at(1).startsWith(texts.readOnly.arg(Memory().path()) + u"\n\n"_s + texts.cannotLearn),
                 qPrintable(told.at(1)));
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Exclamation);
    }
};

// What a learner finds: answers kept, words scheduled, Learn, the statistics, a restart.
class LearningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }
    void cleanup() { Dialogs::cancelPending(); }

    // Five words tested, three right and two wrong: five rows, the two wrong ones due first and
    // asked first by Learn in the same sitting, today's answers in the statistics, and all of it
    // there again after a restart.
    void testedWordsComeBackWithLearnAndAfterARestart()
    {
        const QList<QStringList> five = sixWords().mid(0, 5);
        const QString path = dictionaryFile(u"words.vcb"_s, five);
        frmMain *main = Program::start({path});
        CurrentTestSettings().order = QuestionOrder::BeginToEnd;
        const QStringList wrong{u"dog"_s, u"tree"_s};
        const QStringList tested = runTest(u"mnuTest"_s, [&](const QString &given) { return french(given, !wrong.contains(given)); });
        QCOMPARE(tested.size(), 5);

        const Stored afterTest = stored();
        QCOMPARE(afterTest.reviews, 5);
        QCOMPARE(afterTest.right, 3);
        QCOMPARE(afterTest.due.size(), 5);
        for (const QString &right : {u"house"_s, u"cat"_s, u"water"_s})
            for (const QString &missed : wrong)
                QVERIFY2(afterTest.due.value(missed) < afterTest.due.value(right), qPrintable(missed + u" " + right));
        QTRY_COMPARE(main->dueText(), u"5 due today"_s);

        // Learn asks the wrong words first; both right this time.
        QStringList learned;
        Dialogs::whenModal(u"frmTest"_s, [&](QWidget *window) {
            auto *test = static_cast<frmTest *>(window);
            for (int i = 0; i < 2; ++i) {
                const QString given = child<QLineEdit>(test, "txtWord_0")->text();
                learned.append(given);
                child<QLineEdit>(test, "txtWord_1")->setText(french(given, true));
                test->CheckWord();
                test->NextWord();
            }
            closeRunningTest(test);
        });
        Program::trigger(u"mnuLearn"_s);
        QCOMPARE(learned, wrong);
        QCOMPARE(stored().reviews, 7);

        const auto todayInStatistics = [] {
            QStringList today;
            Dialogs::whenModal(u"frmStatistics"_s, [&today](QWidget *window) {
                today = static_cast<frmStatistics *>(window)->table(frmStatistics::ReviewsTab).rows.last();
                window->close();
            });
            Program::trigger(u"mnuStatistics"_s);
            return today;
        };
        const QStringList today{QDate::currentDate().toString(Qt::ISODate), u"7"_s, u"5"_s};
        QCOMPARE(todayInStatistics(), today);

        // Quit and start again: the rows, the due times, the statistics and Learn are there.
        const Stored beforeRestart = stored();
        main->close();
        DiscardMainWindow();
        QVERIFY(!Memory().isOpen());
        main = Program::start({path});
        QTRY_COMPARE(main->dueText(), u"5 due today"_s);
        const Stored afterRestart = stored();
        QCOMPARE(afterRestart.reviews, 7);
        QCOMPARE(afterRestart.due, beforeRestart.due);
        QCOMPARE(todayInStatistics(), today);
        QStringList again;
        Dialogs::whenModal(u"frmTest"_s, [&](QWidget *window) {
            auto *test = static_cast<frmTest *>(window);
            for (int question : test->run().questions())
                again.append(test->run().word(question, 0));
            closeRunningTest(test);
        });
        Program::trigger(u"mnuLearn"_s);
        QCOMPARE(again.size(), 5);
        QCOMPARE(QSet<QString>(again.cbegin(), again.cend()).size(), 5);
    }

    // A word known by its words: sorting the list keeps each word's history, and so does a file
    // renamed while the program was closed; an edited word starts afresh.
    void historyFollowsTheWordsAndTheFile()
    {
        const QString path = dictionaryFile(u"words.vcb"_s);
        frmMain *main = Program::start({path});
        answer(path, {{4, Rating::Again}, {0, Rating::Easy}, {1, Rating::Easy}}, QDateTime::currentSecsSinceEpoch());
        const auto firstOfLearn = [] {
            QString first;
            Dialogs::whenModal(u"frmTest"_s, [&first](QWidget *window) {
                auto *test = static_cast<frmTest *>(window);
                first = test->run().word(test->run().questions().value(0), 0);
                closeRunningTest(test);
            });
            Program::trigger(u"mnuLearn"_s);
            return first;
        };
        QCOMPARE(firstOfLearn(), u"water"_s);
        frmDictionary *window = Program::activeDictionary();
        window->model()->sort(2, Qt::DescendingOrder);
        QCOMPARE(firstOfLearn(), u"water"_s);
        MemoryCommands::updateDueCount(*main);
        QCOMPARE(main->dueText(), u"4 due today"_s); // house and dog wait for days

        main->close();
        DiscardMainWindow();
        const QString moved = TestEnvironment::rootPath() + u"/moved/renamed.vcb"_s;
        QVERIFY(QDir().mkpath(QFileInfo(moved).absolutePath()));
        QVERIFY(QFile::rename(path, moved));
        main = Program::start({moved});
        QTRY_COMPARE(main->dueText(), u"4 due today"_s);
        QCOMPARE(firstOfLearn(), u"water"_s);

        // "water" becomes "waters": a new word, the others keep their history.
        Program::activeDictionary()->model()->setCell(4, 1, u"waters"_s);
        MemoryCommands::updateDueCount(*main);
        QCOMPARE(main->dueText(), u"4 due today"_s); // water's card is not found; waters is new
        // Nothing is due with the word gone: Learn begins with the first new word of the file.
        QCOMPARE(firstOfLearn(), u"cat"_s);
    }
};

// The test goes on when the history cannot be kept, and says why once in the run.
class TestWithoutHistoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }
    void cleanup() { Dialogs::cancelPending(); }

    // Held by another process: every question is asked, the learner is told once (not again
    // in the next test), nothing is kept; once free, the next test window records.
    void historyHeldByAnotherProcess()
    {
        {
            ReviewHistory made;
            QVERIFY(made.open(Memory().path()).isOpen());
        }
        QProcess locker;
        locker.start(QStringLiteral(WORDFOLIO_MEMORY_HELPER), {u"lock"_s, Memory().path()});
        QVERIFY(locker.waitForStarted());
        QVERIFY(locker.waitForReadyRead(10000));
        Program::start({dictionaryFile(u"words.vcb"_s)});
        const auto allRight = [](const QString &given) { return french(given, true); };
        QCOMPARE(runTest(u"mnuTest"_s, allRight).size(), 6);
        QCOMPARE(runTest(u"mnuTest"_s, allRight).size(), 6);
        const MemoryTextsRecord &texts = MemoryTexts::active();
        QStringList told;
        for (const QString &text : shownTexts()) {
            if (text.contains(Memory().path()))
                told.append(text);
        }
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(texts.locked.arg(Memory().path()) + u"\n\n"_s + texts.goesOn), qPrintable(told.first()));
        QCOMPARE(shownTexts().count(MessageTexts::active().allWordsTested), 2);

        locker.closeWriteChannel();
        QVERIFY(locker.waitForFinished(10000));
        QCOMPARE(stored().reviews, 0);
        QCOMPARE(runTest(u"mnuTest"_s, allRight).size(), 6);
        QCOMPARE(stored().reviews, 6);
    }

    // The disk fills up during a test: the test goes on, the learner is told once, the answers
    // before stay and the file is sound.
    void diskFullDuringATest()
    {
        const QString folder = TestEnvironment::rootPath() + u"/small"_s;
        QVERIFY(QDir().mkpath(folder));
        TmpfsMount mount(folder, 512);
        if (!mount.isMounted())
            QSKIP("a full disk needs a small tmpfs (root) here");
        Memory().setPath(folder + u"/memory.sqlite"_s);
        const QString path = dictionaryFile(u"words.vcb"_s);
        frmMain *main = Program::start({path});
        QTRY_COMPARE(main->dueText(), u"6 due today"_s);
        answer(path, {{0, Rating::Good}}, QDateTime::currentSecsSinceEpoch());
        {
            // Whatever room is left goes to another file.
            QFile filler(folder + u"/filler"_s);
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        QCOMPARE(runTest(u"mnuTest"_s, [](const QString &given) { return french(given, true); }).size(), 6);
        const MemoryTextsRecord &texts = MemoryTexts::active();
        QStringList told;
        for (const QString &text : shownTexts()) {
            if (text.contains(Memory().path()))
                told.append(text);
        }
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(texts.diskFull.arg(Memory().path()) + u"\n\n"_s + texts.goesOn), qPrintable(told.first()));
        QFile::remove(folder + u"/filler"_s);
        Memory().close();
        ReviewHistory check;
        QVERIFY(check.open(Memory().path()).isOpen());
        QSqlQuery sound(check.database());
        QVERIFY(sound.exec(u"PRAGMA quick_check"_s) && sound.next());
        QCOMPARE(sound.value(0).toString(), u"ok"_s);
        QVERIFY(sound.exec(u"SELECT count(*) FROM reviews"_s) && sound.next());
        QVERIFY(sound.value(0).toInt() >= 1);
    }

    // A read-only folder: the test goes on, told once.
    void readOnlyFolderDuringATest()
    {
        const QString folder = TestEnvironment::rootPath() + u"/readonly"_s;
        QVERIFY(QDir().mkpath(folder));
        TmpfsMount mount(folder, 1024);
        if (!mount.isMounted())
            QSKIP("a read-only folder needs a mount (root) here");
        Memory().setPath(folder + u"/memory.sqlite"_s);
        QVERIFY(mount.remountReadOnly());
        Program::start({dictionaryFile(u"words.vcb"_s)});
        QCOMPARE(runTest(u"mnuTest"_s, [](const QString &given) { return french(given, false); }).size(), 6);
        QStringList told;
        for (const QString &text : shownTexts()) {
            if (text.contains(Memory().path()))
                told.append(text);
        }
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().startsWith(MemoryTexts::active().readOnly.arg(Memory().path())));
        QVERIFY(!QFileInfo::exists(Memory().path()));
    }
};

WORDFOLIO_TEST(MemoryCommandsTest);
WORDFOLIO_TEST(LearningTest);
WORDFOLIO_TEST(TestWithoutHistoryTest);
WORDFOLIO_TEST(MemoryFaultsTest);
#include "LearningMemoryWindowsTest.moc"
