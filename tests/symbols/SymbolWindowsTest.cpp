// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "texts/InterfaceLanguage.h"
#include "platform/ui/MessageBox.h"
#include "symbols/SymbolTable.h"
#include "symbols/ui/frmSymbols.h"
#include "symbols/ui/SymbolKeyFilter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using Dialogs::shownTexts;

namespace {

void useRows(std::initializer_list<Symbol> rows)
{
    Symbols().clear();
    int i = 0;
    for (const Symbol &row : rows)
        Symbols().rows[size_t(i++)] = row;
    Symbols().count = qint16(i);
}

} // namespace

class SymbolWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        TestEnvironment::reset();
    }

    // Two word boxes in a window with a Ctrl+S shortcut, as a dictionary window has Save.
    void ctrlLThenCtrlLetterTypesTheSymbolAndNothingElse()
    {
        useRows({{"Duits", "ß", "s"}, {"Tekens", "+^%{", "p"}, {"Tekens", "&", "a"}});
        CurrentSymbolLanguage() = QStringLiteral("Duits");

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        QAction save(&window);
        save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        window.addAction(&save);
        QSignalSpy saved(&save, &QAction::triggered);
        SymbolKeyFilter::instance().attach(box, 3);
        SymbolKeyFilter::instance().attach(other, 5);
        QSignalSpy armed(&SymbolKeyFilter::instance(), &SymbolKeyFilter::armedChanged);
        QSignalSpy edited(box, &QLineEdit::textEdited);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QCOMPARE(SymbolKeyFilter::instance().lastWordBox(), 3);

        QTest::keyClicks(box, "gro");
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(SymbolKeyFilter::instance().armed());
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("groß"));
        QCOMPARE(saved.count(), 0);
        QVERIFY(!edited.isEmpty());
        QCOMPARE(armed.count(), 2);
        QCOMPARE(armed.at(0).at(0).toBool(), true);
        QCOMPARE(armed.at(1).at(0).toBool(), false);

        // Not armed, Ctrl+S is the window's shortcut again.
        QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved.count(), 1);

        // Characters that mean something elsewhere arrive literally, a mnemonic sign too.
        CurrentSymbolLanguage() = QStringLiteral("Tekens");
        box->clear();
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("+^%{&"));

        // No match: nothing typed, and the Ctrl key does not reach the box (Ctrl+A would select).
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("+^%{&"));
        QVERIFY(!SymbolKeyFilter::instance().armed());

        // A plain key after Ctrl+L leaves symbol entry and is typed as usual.
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_P);
        QCOMPARE(box->text(), QStringLiteral("+^%{&p"));
        QVERIFY(!SymbolKeyFilter::instance().armed());

        // Leaving the box while armed disarms, so the menus come back.
        armed.clear();
        QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier);
        other->setFocus();
        QVERIFY(!SymbolKeyFilter::instance().armed());
        QCOMPARE(armed.count(), 2);
        QCOMPARE(SymbolKeyFilter::instance().lastWordBox(), 5);
    }

    // The editor takes the first Enter in its language box as OK, refuses a language name the
    // symbol file cannot hold (it would come back as "????????"), and its language box is
    // named for a screen reader in either language.
    void editorLanguageNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Western European letters") << QStringLiteral("Français") << true;
        QTest::newRow("Greek letters") << QStringLiteral("Ελληνικά") << false;
        QTest::newRow("a tab") << QStringLiteral("Frans\tDuits") << false;
    }

    void editorLanguageNames()
    {
        QFETCH(QString, language);
        QFETCH(bool, accepted);
        frmSymbols editor(frmSymbols::Mode::Add, {{"Algemeen", "ä", "a"}});
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        auto *box = editor.findChild<QComboBox *>("cmbLanguage");
        QVERIFY(QApplication::focusWidget() == box || QApplication::focusWidget() == box->lineEdit());
        QCOMPARE(box->accessibleName(), QStringLiteral("Language"));
        QCOMPARE(box->lineEdit()->accessibleName(), QStringLiteral("Language"));
        editor.findChild<QLineEdit *>("txtShortcut")->setText(QStringLiteral("k"));
        box->setEditText(language);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(editor.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QVERIFY(MessageBox::shown().isEmpty());
            QCOMPARE(editor.symbol().language, language);
        } else {
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY2(MessageBox::shown().first().text.startsWith(QStringLiteral("The symbol file cannot hold this language name")),
                     qPrintable(MessageBox::shown().first().text));
            QVERIFY(editor.isVisible());
        }
        setInterfaceLanguage(1);
        editor.SetAPL();
        QCOMPARE(box->lineEdit()->accessibleName(), QStringLiteral("Taal"));
        setInterfaceLanguage(0);
    }

    void editorAddsWithChecksInOrder()
    {
        const QList<Symbol> list{{"Algemeen", "ä", "a"}, {"Algemeen", "ë", "e"}, {"Duits", "ß", "s"},
                                 {"Algemeen", "ö", "o"}};
        frmSymbols editor(frmSymbols::Mode::Add, list);
        editor.show();
        auto *language = editor.findChild<QComboBox *>("cmbLanguage");
        auto *symbol = editor.findChild<QLineEdit *>("txtSymbol");
        auto *shortcut = editor.findChild<QLineEdit *>("txtShortcut");
        auto *chooser = editor.findChild<QScrollBar *>("VScroll1");
        QCOMPARE(editor.windowTitle(), QStringLiteral("New Symbol"));
        QCOMPARE(language->currentText(), QStringLiteral("Algemeen"));
        QCOMPARE(language->count(), 3); // Algemeen, Duits, Algemeen: one entry per run
        QCOMPARE(symbol->text(), QStringLiteral("À"));
        QVERIFY(shortcut->text().isEmpty());

        chooser->triggerAction(QAbstractSlider::SliderSingleStepSub); // up arrow
        QCOMPARE(symbol->text(), QStringLiteral("Á"));
        chooser->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        chooser->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(symbol->text(), QStringLiteral("¿"));

        QTest::keyClicks(shortcut, "Z1z");
        QVERIFY(shortcut->text().isEmpty());
        QTest::keyClicks(shortcut, "y");
        QCOMPARE(shortcut->text(), QStringLiteral("y"));

        struct Step {
            QString language, symbol, key, message;
        };
        const Step steps[] = {
            {"", "x", "y", "You have to enter a language."},
            {"Frans", "", "y", "You have to enter a symbol."},
            {"Frans", "x", "", "You have to enter a shortcut."},
            {"Frans", "\n", "y", "This character cannot be used as a symbol. Choose another one."},
        };
        for (const Step &step : steps) {
            MessageBox::clearShown();
            editor.setSymbol({step.language, step.symbol, step.key});
            editor.accept();
            QCOMPARE(shownTexts(), QStringList{step.message});
            QVERIFY(editor.isVisible());
        }
        MessageBox::clearShown();
        editor.setSymbol({"Frans", "é", "e"});
        editor.accept();
        QVERIFY(shownTexts().isEmpty());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.symbol(), (Symbol{"Frans", "é", "e"}));
    }

    void editorInDutchAndCancelledWithEscape()
    {
        setInterfaceLanguage(1);
        frmSymbols editor(frmSymbols::Mode::Edit, {});
        editor.setSymbol({"Frans", "é", "e"});
        QCOMPARE(editor.windowTitle(), QStringLiteral("Symbool bewerken"));
        QVERIFY(editor.findChild<QComboBox *>("cmbLanguage")->currentText() == "Frans");
        // The long Dutch shortcut caption stays clear of the buttons, which stay inside.
        const QRect caption = editor.findChild<QLabel *>("lblShortcut")->geometry();
        for (const char *name : {"cmdOk", "cmdCancel"}) {
            const QRect button = editor.findChild<QPushButton *>(name)->geometry();
            QVERIFY(button.left() > caption.right());
            QVERIFY(editor.rect().contains(button));
        }
        Dialogs::whenModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(editor.exec(), int(QDialog::Rejected));
        QVERIFY(MessageBox::shown().isEmpty());
    }
};

WORDFOLIO_TEST(SymbolWindowsTest);
#include "SymbolWindowsTest.moc"
