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
        answer(path, {{1, Rating::Good}}, now - 120);           // due in 8 minutes
        answer(path, {{3, Rating::Again}, {5, Rating::Easy}}, now - 300); // 3 is overdue, 5 waits days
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

WORDFOLIO_TEST(MemoryCommandsTest);
WORDFOLIO_TEST(MemoryFaultsTest);
#include "LearningMemoryWindowsTest.moc"
