// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "platform/Settings.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

QByteArray exampleFile(const QByteArray &firstWord)
{
    return "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n1" + kSeparator
           + firstWord + kSeparator + "hond" + kSeparator + "[EOF]\r\n";
}

void typeFirstWord(frmDictionary *window, const QString &word)
{
    window->wordBox(1)->setFocus();
    window->wordBox(1)->selectAll();
    QTest::keyClicks(window->wordBox(1), word);
}

} // namespace

// The other program instance: opens the dictionary, types a word over its first one and saves.
WORDFOLIO_CHILD_TASK(saveFirstWord, [](const QStringList &arguments) {
    if (!Program::start({arguments.value(0)}) || !Program::activeDictionary())
        return 1;
    typeFirstWord(Program::activeDictionary(), arguments.value(1));
    Program::trigger(u"mnuSaveDictionary"_s);
    return Program::activeDictionary()->isChanged() || !MessageBox::shown().isEmpty() ? 1 : 0;
});

class ChangedOnDiskTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    void saveOverAFileAnotherInstanceSaved_data()
    {
        QTest::addColumn<int>("apl");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        const QString english = u"%1 has been changed by another program. Do you want to overwrite it?"_s;
        QTest::newRow("Yes overwrites") << 0 << int(MessageBox::Answer::Yes) << english;
        QTest::newRow("No saves under another name") << 0 << int(MessageBox::Answer::No) << english;
        QTest::newRow("Cancel keeps both") << 0 << int(MessageBox::Answer::Cancel) << english;
        QTest::newRow("Dutch") << 1 << int(MessageBox::Answer::Yes)
                               << u"%1 is door een ander programma gewijzigd. Wil je het overschrijven?"_s;
    }

    // Two instances of the program, each in its own process, have the same dictionary open; the
    // other one saves first. This one's Save then asks before it replaces the other's words.
    void saveOverAFileAnotherInstanceSaved()
    {
        QFETCH(int, apl);
        QFETCH(int, answer);
        QFETCH(QString, question);
        const QString path = Program::writeFile(u"shared/words.vcb"_s, exampleFile("dog"));
        Settings::APL.write(QString::number(apl));
        Program::start({path});
        frmDictionary *window = Program::activeDictionary();
        typeFirstWord(window, u"mine"_s);

        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(ChildTasks::program(), ChildTasks::arguments("saveFirstWord", {path, u"theirs"_s}));
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(Program::readFile(path), exampleFile("theirs"));

        const QString elsewhere = QDir(TestEnvironment::rootPath()).filePath(u"mine.vcb"_s);
        MessageBox::queueAnswer(MessageBox::Answer(answer));
        if (answer == int(MessageBox::Answer::No))
            FileDialog::queueFileName(elsewhere);
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().text, question.arg(path));
        QCOMPARE(MessageBox::shown().first().buttons, MessageBox::Buttons::YesNoCancel);
        QCOMPARE(MessageBox::shown().first().icon, MessageBox::Icon::Question);

        switch (MessageBox::Answer(answer)) {
        case MessageBox::Answer::Yes:
            QVERIFY(Program::readFile(path).contains(QByteArray(kSeparator + "mine" + kSeparator)));
            QVERIFY(!window->isChanged());
            break;
        case MessageBox::Answer::No:
            QCOMPARE(FileDialog::requests().size(), 1);
            QCOMPARE(FileDialog::requests().first().kind, FileDialog::Kind::Save);
            QCOMPARE(Program::readFile(path), exampleFile("theirs"));
            QCOMPARE(Program::readFile(elsewhere), exampleFile("mine"));
            QVERIFY(!window->isChanged());
            break;
        default:
            QCOMPARE(Program::readFile(path), exampleFile("theirs"));
            QVERIFY(window->isChanged());
            QCOMPARE(window->model()->cell(0, 1), u"mine"_s);
            return;
        }

        // Once saved here, the file is this program's version again: the next Save asks nothing.
        typeFirstWord(window, u"again"_s);
        Program::trigger(u"mnuSaveDictionary"_s);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(!window->isChanged());
    }
};

WORDFOLIO_TEST(ChangedOnDiskTests);
#include "ChangedOnDiskTests.moc"
