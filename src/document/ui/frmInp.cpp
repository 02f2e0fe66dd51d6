// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmInp.h"

#include "document/ui/KeptFocus.h"
#include "document/ui/SingleLineBox.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using Twips::px;

frmInp::frmInp(bool cancelAllowed, const QString &title, const QString &prompt, const QString &initial,
               QWidget *parent)
    // A title and a close button (which is Esc) only: under an X11 window manager a dialog that
    // names no button functions gets all of them. Some window managers show them all the same;
    // changeEvent keeps the dialog from staying minimised.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_cancelAllowed(cancelAllowed)
{
    setObjectName(QStringLiteral("frmInp"));
    setWindowTitle(title);
    setModal(true);

    m_prompt = new QLabel(prompt, this);
    m_prompt->setObjectName(QStringLiteral("lblText"));
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text = new QLineEdit(initial, this);
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setAccessibleName(prompt);
    m_prompt->setBuddy(m_text);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setEnabled(cancelAllowed);

    // Laid out in twips; a little taller than the label's design so two-line prompts fit.
    m_prompt->setGeometry(px(240), px(240), px(3735), px(495));
    m_text->setGeometry(px(240), px(720), px(3735), std::max(px(285), m_text->sizeHint().height()));
    const int buttonHeight = std::max(px(375), m_ok->sizeHint().height());
    m_ok->setGeometry(px(1920), px(1200), px(975), buttonHeight);
    m_cancel->setGeometry(px(3000), px(1200), px(975), buttonHeight);
    setFixedSize(px(4200), std::max(px(1755) - px(375), px(1200) + buttonHeight + px(180)));

    // The answer is one line: a pasted line break or tab becomes a blank at once, so what is
    // seen is what is returned.
    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString &text) { SingleLine::flattenInBox(m_text, text); });
    connect(m_ok, &QPushButton::clicked, this, &frmInp::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &frmInp::reject);
    SetAPL();
    m_text->setFocus();
    m_text->selectAll();
    // The owner may still take its final size (maximised by the window manager) after the
    // dialog came up; the dialog stays centred on it.
    if (parent)
        parent->installEventFilter(this);
}

void frmInp::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A minimised modal prompt would leave nothing on screen to answer: it comes back at once.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QTimer::singleShot(0, this, [this] {
            showNormal();
            raise();
            activateWindow();
        });
    }
}

bool frmInp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && isVisible()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        QWidget *owner = parentWidget();
        move(owner->mapToGlobal(owner->rect().center()) - QPoint(width() / 2, height() / 2));
    }
    return QDialog::eventFilter(watched, event);
}

void frmInp::SetAPL()
{
    m_ok->setText(ButtonTexts::active().ok);
    m_cancel->setText(ButtonTexts::active().cancel);
}

void frmInp::confirm()
{
    if (m_text->text().isEmpty()) {
        MessageBox::show(MessageTexts::active().enterSomething, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        m_text->setFocus();
        return;
    }
    m_result = m_text->text();
    accept();
}

void frmInp::reject()
{
    if (!m_cancelAllowed)
        return;
    m_result = QString::fromLatin1(InputCancelled);
    QDialog::reject();
}

QString ShowInputDialog(bool cancelAllowed, const QString &title, const QString &prompt, const QString &initial,
                        QWidget *owner)
{
    QWidget *parent = QApplication::activeWindow();
    if (!parent && owner)
        parent = owner->window();
    const KeptFocus focus = KeptFocus::of(parent);
    frmInp dialog(cancelAllowed, title, prompt, initial, parent);
    dialog.exec();
    dialog.hide();
    focus.restore();
    // Closed without an answer (the window system closed it): that is a cancel.
    return dialog.answer().isEmpty() ? QString::fromLatin1(InputCancelled) : dialog.answer();
}
