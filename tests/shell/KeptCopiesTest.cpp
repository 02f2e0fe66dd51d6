// SPDX-License-Identifier: GPL-3.0-or-later
#include "InterruptedWrite.h"
#include "LockedFolder.h"
#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/DictionaryModel.h"
#include "document/ui/frmDictionary.h"
#include "platform/Settings.h"
#include "platform/WholeFile.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kSeparator = "<-WF->Next<-WF->";

QByteArray dictionary(const QByteArray &word, int entries)
{
    QByteArray data;
    for (int i = 0; i < entries; ++i)
        data += "1" + kSeparator + word + kSeparator + "hond" + kSeparator;
    return "[Wordfolio File]\r\n 2 \r\nteacher\r\n[Languages]\r\nPage\r\nEnglish\r\nDutch\r\n[Data]\r\n" + data
           + "[EOF]\r\n";
}

} // namespace

// A dictionary whose save in place was cut off: the next start names it and offers the old
// contents back, before the file is opened.
class KeptCopiesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    void theNextStartOffersTheCopyBack_data()
    {
        QTest::addColumn<int>("apl");
        QTest::addColumn<bool>("putBack");
        QTest::addColumn<QString>("offer"); // the start of the question
        QTest::addColumn<QString>("stays"); // the start of the note after No
        const QString offerEn = u"Writing %1 was interrupted on "_s;
        const QString offerNl = u"Het schrijven van %1 is op "_s;
        QTest::newRow("English, put back") << 0 << true << offerEn << QString();
        QTest::newRow("English, kept") << 0 << false << offerEn << u"The copy stays in "_s;
        QTest::newRow("Dutch, put back") << 1 << true << offerNl << QString();
        QTest::newRow("Dutch, kept") << 1 << false << offerNl << u"De kopie blijft staan in "_s;
    }

    void theNextStartOffersTheCopyBack()
    {
        QFETCH(int, apl);
        QFETCH(bool, putBack);
        QFETCH(QString, offer);
        QFETCH(QString, stays);
        const QByteArray old = dictionary("dog", 50);
        const QString path = Program::writeFile(u"locked/words.vcb"_s, old);
        {
            const LockedFolder locked(QFileInfo(path).absolutePath());
            if (!locked.isActive())
                QSKIP("this user can write into any folder");
            QVERIFY(writeInterruptedAt(path, dictionary("puppy", 5000), 8192));
        }
        const QByteArray broken = Program::readFile(path);
        QVERIFY(broken != old);

        Settings::APL.write(QString::number(apl));
        MessageBox::queueAnswer(putBack ? MessageBox::Answer::Yes : MessageBox::Answer::No);
        frmMain *main = Program::start({path});
        QVERIFY(main);
        QVERIFY(MessageBox::shown().size() >= 1);
        const MessageBox::Shown question = MessageBox::shown().first();
        QVERIFY2(question.text.startsWith(offer.arg(path)), qPrintable(question.text));
        QVERIFY2(question.text.contains(keptCopiesFolder()), qPrintable(question.text));
        QCOMPARE(question.buttons, MessageBox::Buttons::YesNo);
        QVERIFY(keptCopies().isEmpty()); // asked once

        frmDictionary *window = Program::activeDictionary();
        QVERIFY(window);
        if (putBack) {
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(Program::readFile(path), old);
            QCOMPARE(window->model()->entryCount(), 50);
            QCOMPARE(QDir(keptCopiesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        } else {
            // The note names where the copy is; the file is left as the interrupted write left it.
            QCOMPARE(MessageBox::shown().size(), 2);
            const QString note = MessageBox::shown().at(1).text;
            QVERIFY2(note.startsWith(stays + keptCopiesFolder()), qPrintable(note));
            const QString copy = note.mid(stays.size()).chopped(1);
            QCOMPARE(Program::readFile(copy), old);
            QCOMPARE(Program::readFile(path), broken);
        }
    }
};

WORDFOLIO_TEST(KeptCopiesTest);
#include "KeptCopiesTest.moc"
