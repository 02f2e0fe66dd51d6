#include "Program.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/ui/frmDictionary.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "selftest/TestSettings.h"
#include "selftest/ui/frmTest.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

void whenDialog(const QString &name, std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

} // namespace

// The Test command of the main window on a real dictionary window.
class TestCommandTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { TestEnvironment::reset(); }

    void testWindowHidesTheDictionaryWhileOpen()
    {
        Program::start();
        frmDictionary *window = Program::activeDictionary();
        window->model()->appendEntries({{"1", "house", "huis"}, {"2", "tree", "boom"}, {"2", "bike", "fiets"}});
        UpdateEditCommands(*window);
        window->list()->selectRow(1);
        CurrentTestSettings().scope = TestScope::Selection;

        QString status;
        bool listHidden = false;
        QList<int> questions;
        AppMode during = AppMode::Idle;
        whenDialog(QStringLiteral("frmTest"), [&](QWidget *widget) {
            auto *test = static_cast<frmTest *>(widget);
            status = window->statusLabel()->text();
            listHidden = window->list()->isHidden();
            QCOMPARE(test->windowTitle(), QStringLiteral("Test yourself"));
            test->StartTesting();
            questions = test->run().questions();
            during = App().mode;
            test->findChild<QLineEdit *>(QStringLiteral("txtWord_1"))->setText(QStringLiteral("boom"));
            test->CheckWord();
            whenDialog(QStringLiteral("frmTestResults"), [](QWidget *results) { QTest::keyClick(results, Qt::Key_Escape); });
            test->NextWord(); // all words are tested
            test->close();
        });
        QVERIFY(MainWindow()->action(MenuEntry::Test)->isEnabled());
        Program::trigger(QStringLiteral("mnuTest"));
        QCOMPARE(status, QStringLiteral("Testing"));
        QVERIFY(listHidden);
        QCOMPARE(questions, QList<int>{1});
        QCOMPARE(during, AppMode::Testing);
        QCOMPARE(App().mode, AppMode::Idle);
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Working..."));
        QVERIFY(!window->list()->isHidden());
        QVERIFY(window->model()->entryCount() == 3);

        // The toolbar button opens it too; Escape closes an idle test window without a question.
        bool opened = false;
        whenDialog(QStringLiteral("frmTest"), [&](QWidget *test) {
            opened = true;
            QTest::keyClick(test, Qt::Key_Escape);
        });
        MainWindow()->button(ToolbarButton::Test)->trigger();
        QVERIFY(opened);
        QCOMPARE(MessageBox::shown().size(), 1); // only "All words are tested."
    }
};

WORDFOLIO_TEST(TestCommandTests);
#include "TestCommandTests.moc"
