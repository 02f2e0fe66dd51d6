// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/ui/frmSymbols.h"

#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"
#include "symbols/SymbolEditorRules.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

using Twips::px;

frmSymbols::frmSymbols(Mode mode, const QList<Symbol> &listRows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("frmInput"));
    setModal(true);

    m_lblLanguage = new QLabel(this);
    m_lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    m_cmbLanguage = new QComboBox(this);
    m_cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    m_cmbLanguage->setEditable(true);
    m_cmbLanguage->setInsertPolicy(QComboBox::NoInsert);
    m_lblLanguage->setBuddy(m_cmbLanguage);
    // Enter in the language box is OK, the first time too: the box would otherwise take it to
    // complete its text.
    m_cmbLanguage->installEventFilter(this);
    m_cmbLanguage->lineEdit()->installEventFilter(this);

    m_lblSymbol = new QLabel(this);
    m_lblSymbol->setObjectName(QStringLiteral("lblSymbol"));
    m_txtSymbol = new QLineEdit(this);
    m_txtSymbol->setObjectName(QStringLiteral("txtSymbol"));
    m_txtSymbol->setMaxLength(1);
    m_lblSymbol->setBuddy(m_txtSymbol);
    // The chooser runs backwards over the codes: its up arrow moves to the next higher code.
    m_chooser = new QScrollBar(Qt::Vertical, this);
    m_chooser->setObjectName(QStringLiteral("VScroll1"));
    m_chooser->setRange(0, 255);
    m_chooser->setFocusPolicy(Qt::StrongFocus);

    m_lblShortcut = new QLabel(this);
    m_lblShortcut->setObjectName(QStringLiteral("lblShortcut"));
    m_ctrlLabel = new QLabel(QStringLiteral("Ctrl + "), this);
    m_ctrlLabel->setObjectName(QStringLiteral("Label3"));
    m_txtShortcut = new QLineEdit(this);
    m_txtShortcut->setObjectName(QStringLiteral("txtShortcut"));
    m_txtShortcut->setMaxLength(1);
    m_txtShortcut->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-y]?")), m_txtShortcut));
    m_lblShortcut->setBuddy(m_txtShortcut);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));

    // Laid out in twips; boxes and buttons grow to their font's needs.
    const int boxHeight = std::max(px(285), m_txtSymbol->sizeHint().height());
    const int buttonHeight = std::max(px(345), m_ok->sizeHint().height());
    m_cmbLanguage->setGeometry(px(240), px(480), px(3015), std::max(px(315), m_cmbLanguage->sizeHint().height()));
    m_txtSymbol->setGeometry(px(240), px(1200), px(975), boxHeight);
    m_chooser->setGeometry(px(1215), px(1200), px(255), boxHeight);
    m_ctrlLabel->adjustSize();
    m_ctrlLabel->move(px(1800), px(1200) + (boxHeight - m_ctrlLabel->height()) / 2);
    const int shortcutLeft = std::max(px(2280), m_ctrlLabel->geometry().right() + 2);
    m_txtShortcut->setGeometry(shortcutLeft, px(1200), px(3255) - shortcutLeft, boxHeight);
    m_ok->setGeometry(px(3480), px(240), px(1150), buttonHeight);
    m_cancel->setGeometry(px(3480), px(240) + buttonHeight + px(135), px(1150), buttonHeight);
    setFixedSize(px(4935) - px(120), std::max(px(1755) - px(360), px(1200) + boxHeight + px(300)));

    // The language box lists each run of one symbol language once, in list order.
    QString last;
    bool first = true;
    for (const Symbol &row : listRows) {
        if (first || row.language != last)
            m_cmbLanguage->addItem(row.language);
        last = row.language;
        first = false;
    }
    if (m_cmbLanguage->count() > 0)
        m_cmbLanguage->setCurrentIndex(0);
    else
        m_cmbLanguage->setEditText(QString());

    connect(m_chooser, &QScrollBar::valueChanged, this, &frmSymbols::choose);
    connect(m_ok, &QPushButton::clicked, this, &frmSymbols::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmSymbols::reject);

    SetAPL();
    m_chooser->setValue(SymbolEditorRules::ChooserStart);
    choose(SymbolEditorRules::ChooserStart);
    m_cmbLanguage->setFocus();
}

void frmSymbols::SetAPL()
{
    const SymbolEditorTextsRecord &texts = SymbolEditorTexts::active();
    setWindowTitle(m_mode == Mode::Add ? texts.captionNew : texts.captionEdit);
    m_lblLanguage->setText(texts.lblLanguage);
    m_lblSymbol->setText(texts.lblSymbol);
    m_lblShortcut->setText(texts.lblShortcut);
    for (QLabel *label : {m_lblLanguage, m_lblSymbol, m_lblShortcut})
        label->adjustSize();
    m_lblLanguage->move(px(240), px(480) - m_lblLanguage->height() - px(15));
    m_lblSymbol->move(px(240), px(1200) - m_lblSymbol->height() - px(15));
    m_lblShortcut->move(px(1800), px(1200) - m_lblShortcut->height() - px(15));
    m_ok->setText(ButtonTexts::active().ok);
    m_cancel->setText(ButtonTexts::active().cancel);
    // A shortcut caption longer than the design's ("Snelkoppelingtoets") pushes the buttons right.
    const int buttonLeft = std::max(px(3480), m_lblShortcut->geometry().right() + px(120));
    m_ok->move(buttonLeft, m_ok->y());
    m_cancel->move(buttonLeft, m_cancel->y());
    setFixedSize(buttonLeft + px(1150) + px(4815) - px(4630), height());

    // The box's text field is what has the focus and what a screen reader names.
    m_cmbLanguage->setAccessibleName(Mnemonics::removed(texts.lblLanguage));
    if (m_cmbLanguage->lineEdit())
        m_cmbLanguage->lineEdit()->setAccessibleName(Mnemonics::removed(texts.lblLanguage));
    m_txtSymbol->setAccessibleName(texts.lblSymbol);
    m_chooser->setAccessibleName(texts.lblSymbol);
    m_txtShortcut->setAccessibleName(texts.lblShortcut);
}

void frmSymbols::setSymbol(const Symbol &symbol)
{
    m_cmbLanguage->setEditText(symbol.language);
    m_txtSymbol->setText(symbol.text);
    m_txtShortcut->setText(symbol.key);
}

Symbol frmSymbols::symbol() const
{
    return {m_cmbLanguage->currentText(), m_txtSymbol->text(), m_txtShortcut->text()};
}

bool frmSymbols::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_cmbLanguage || watched == m_cmbLanguage->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSymbols::choose(int chooserValue)
{
    m_txtSymbol->setText(SymbolEditorRules::chooserCharacter(chooserValue));
}

void frmSymbols::accept()
{
    using SymbolEditorRules::Problem;
    const Symbol entered = symbol();
    const Problem problem = SymbolEditorRules::check(entered.language, entered.text, entered.key);
    if (problem == Problem::None) {
        QDialog::accept();
        return;
    }
    const MessageTextsRecord &messages = MessageTexts::active();
    QString text;
    QWidget *focus = nullptr;
    switch (problem) {
    case Problem::NoLanguage:
        text = messages.enterLanguage;
        focus = m_cmbLanguage;
        break;
    case Problem::UnusableLanguage:
        text = messages.unusableLanguage;
        focus = m_cmbLanguage;
        break;
    case Problem::NoSymbol:
        text = messages.enterSymbol;
        focus = m_txtSymbol;
        break;
    case Problem::NoShortcut:
        text = messages.enterShortcut;
        focus = m_txtShortcut;
        break;
    case Problem::UnusableSymbol:
        text = messages.unusableSymbol;
        focus = m_txtSymbol;
        break;
    case Problem::None:
        break;
    }
    MessageBox::show(text, QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
    focus->setFocus();
}
