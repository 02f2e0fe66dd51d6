// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/frmAssociate.h"

#include "texts/AssociateTexts.h"
#include "texts/ButtonTexts.h"
#include "texts/Mnemonics.h"
#include "platform/Settings.h"
#include "platform/ui/Twips.h"
#include "desktop/ui/Associate.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using Twips::px;

frmAssociate::frmAssociate(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAssociate"));
    setModal(true);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lblText"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_dontAsk = new QCheckBox(this);
    m_dontAsk->setObjectName(QStringLiteral("chkDontAsk"));
    m_dontAsk->setChecked(true);
    m_yes = new QPushButton(this);
    m_yes->setObjectName(QStringLiteral("cmdYes"));
    m_yes->setDefault(true);
    m_no = new QPushButton(this);
    m_no->setObjectName(QStringLiteral("cmdNo"));

    SetAPL();

    // Designed in twips; rows grow where a wider font needs more room.
    const int textHeight = std::max(px(975), m_text->heightForWidth(px(3975)));
    m_text->setGeometry(px(120), px(120), px(3975), textHeight);
    const int checkTop = px(120) + textHeight + px(105);
    const int checkHeight = std::max(px(255), m_dontAsk->sizeHint().height());
    m_dontAsk->setGeometry(px(120), checkTop, px(3975), checkHeight);
    const int buttonTop = checkTop + checkHeight + px(105);
    const int buttonHeight = std::max(px(375), m_yes->sizeHint().height());
    const int buttonWidth = std::max({px(1215), m_yes->sizeHint().width(), m_no->sizeHint().width()});
    m_no->setGeometry(px(4095) - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    m_yes->setGeometry(px(4095) - 2 * buttonWidth - px(105), buttonTop, buttonWidth, buttonHeight);
    setFixedSize(px(4215), std::max(px(2055) - px(480), buttonTop + buttonHeight + px(180)));

    connect(m_yes, &QPushButton::clicked, this, &frmAssociate::yes);
    connect(m_no, &QPushButton::clicked, this, &frmAssociate::no);
    m_yes->setFocus();
}

void frmAssociate::SetAPL()
{
    const AssociateTextsRecord &texts = AssociateTexts::active();
    setWindowTitle(texts.caption);
    m_text->setText(QString(texts.lblText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_dontAsk->setText(texts.chkDontAsk);
    m_yes->setText(ButtonTexts::active().yes);
    m_no->setText(ButtonTexts::active().no);
    m_text->setAccessibleName(m_text->text());
    m_dontAsk->setAccessibleName(Mnemonics::removed(m_dontAsk->text()));
    m_yes->setAccessibleName(Mnemonics::removed(m_yes->text()));
    m_no->setAccessibleName(Mnemonics::removed(m_no->text()));
}

void frmAssociate::yes()
{
    Settings::CheckExtension.writeFlag(true);
    AssociateFileType();
    accept();
}

// Escape answers No; the close box only closes (QDialog's reject), writing nothing.
void frmAssociate::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_no->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// No and Escape: nothing is registered; the check box decides whether the next start asks again.
void frmAssociate::no()
{
    Settings::CheckExtension.writeFlag(m_dontAsk->isChecked());
    reject();
}
