// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/WordBox.h"
#include "platform/Settings.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

// Keys go where the keyboard is, as they would for the user.
void type(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

QStringList entry(frmDictionary *window, int row)
{
    QStringList cells;
    for (int c = 0; c < window->model()->columnCount(); ++c)
        cells.append(window->model()->cell(row, c));
    return cells;
}

} // namespace

// The first word typed into a dictionary is kept: what is typed into the row of an empty
// dictionary is its first entry from the first key on.
class FirstWordTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    void typedIntoAnEmptyDictionary_data()
    {
        QTest::addColumn<int>("apl");
        QTest::addColumn<bool>("enter"); // Enter after the words, or straight to closing
        QTest::newRow("English, Enter") << 0 << true;
        QTest::newRow("Dutch, Enter") << 1 << true;
        QTest::newRow("English, closed without Enter") << 0 << false;
    }

    void typedIntoAnEmptyDictionary()
    {
        QFETCH(int, apl);
        QFETCH(bool, enter);
        Settings::APL.write(QString::number(apl));
        frmMain *main = Program::start();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window);
        QCOMPARE(window->model()->entryCount(), 0);
        QCOMPARE(QApplication::focusWidget(), window->wordBox(1)); // not the page box
        QVERIFY(!window->isChanged());

        type(u"house"_s);
        QCOMPARE(window->model()->entryCount(), 1);
        QVERIFY(window->isChanged());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->wordBox(2));
        type(u"huis"_s);
        QCOMPARE(entry(window, 0), QStringList({u"1"_s, u"house"_s, u"huis"_s}));
        QCOMPARE(window->wordBox(0)->text(), u"1"_s);
        QCOMPARE(window->selectedEntry(), 0);

        if (enter) {
            // Enter adds the next entry as always, ready to be typed over.
            press(Qt::Key_Return);
            const QString newWord = apl == 1 ? u"Nieuw Woord"_s : u"New Word"_s;
            QCOMPARE(window->model()->entryCount(), 2);
            QCOMPARE(entry(window, 0), QStringList({u"1"_s, u"house"_s, u"huis"_s}));
            QCOMPARE(entry(window, 1), QStringList({u"1"_s, newWord, newWord}));
            QCOMPARE(QApplication::focusWidget(), window->wordBox(1));
            type(u"tree"_s);
            QCOMPARE(window->model()->cell(1, 1), u"tree"_s);
        } else {
            // The typed words are unsaved changes: closing asks about them.
            MessageBox::queueAnswer(MessageBox::Answer::Cancel);
            QVERIFY(!window->close());
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().buttons, MessageBox::Buttons::YesNoCancel);
        }
    }

    // An opened file: Enter adds a word without touching the first entry, and the hint that says
    // so is still there.
    void enterAddsAWordToAnOpenedFile()
    {
        const QString path = Program::writeFile(
            u"words.vcb"_s, "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n3"
                                + kSeparator + "dog" + kSeparator + "hond" + kSeparator + "[EOF]\r\n");
        frmMain *main = Program::start({path});
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window->findChild<QWidget *>(u"fraWords"_s)->toolTip().startsWith(u"To add a word, first press Enter"_s));
        press(Qt::Key_Return);
        type(u"house"_s);
        press(Qt::Key_Tab);
        type(u"huis"_s);
        QCOMPARE(window->model()->entryCount(), 2);
        QCOMPARE(entry(window, 0), QStringList({u"3"_s, u"dog"_s, u"hond"_s}));
        QCOMPARE(entry(window, 1), QStringList({u"3"_s, u"house"_s, u"huis"_s}));
    }
};

WORDFOLIO_TEST(FirstWordTests);
#include "FirstWordTests.moc"
