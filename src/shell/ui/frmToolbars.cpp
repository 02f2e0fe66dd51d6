// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmToolbars.h"

#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "platform/Settings.h"
#include "platform/ui/Twips.h"
#include "shell/ui/SettingsReport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace {

using Twips::px;

const SettingKey &showToolbarKey(int index)
{
    return index == 0 ? Settings::ShowToolbar0 : Settings::ShowToolbar1;
}

} // namespace

frmToolbars::frmToolbars(QToolBar *mainToolbar, QToolBar *editToolbar, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_toolbars{mainToolbar, editToolbar}
{
    setObjectName(QStringLiteral("frmToolbars"));
    setModal(true);

    m_lblSelect = new QLabel(this);
    m_lblSelect->setObjectName(QStringLiteral("lblSelect"));
    m_lstToolbars = new QListWidget(this);
    m_lstToolbars->setObjectName(QStringLiteral("lstToolbars"));
    m_lblSelect->setBuddy(m_lstToolbars);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("cmdHelp"));

    for (int i = 0; i < 2; ++i) {
        auto *item = new QListWidgetItem(m_lstToolbars);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // A stored value that is not a boolean shows the toolbar, as start-up does.
        bool shown = true;
        try {
            shown = showToolbarKey(i).toBoolean();
        } catch (...) {
        }
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    m_lstToolbars->setCurrentRow(0);

    const int buttonHeight = std::max(px(345), m_ok->sizeHint().height());
    m_ok->setGeometry(px(3240), px(120), px(1150), buttonHeight);
    m_cancel->setGeometry(px(3240), px(600), px(1150), buttonHeight);
    m_help->setGeometry(px(3240), px(3015) - buttonHeight, px(1150), buttonHeight);
    setFixedSize(px(4575) - px(90), px(3255) - px(120));

    connect(m_ok, &QPushButton::clicked, this, &frmToolbars::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmToolbars::reject);
    connect(m_help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("optieswerkbalken.htm")); });
    SetAPL();
    m_lstToolbars->setFocus();
}

void frmToolbars::SetAPL()
{
    const ToolbarsTextsRecord &texts = ToolbarsTexts::active();
    setWindowTitle(texts.caption);
    m_lblSelect->setText(texts.lblSelect);
    // The caption may take two lines in a wide font; the list moves down to make room.
    m_lblSelect->setWordWrap(true);
    m_lblSelect->setGeometry(px(120), px(120), px(2895), m_lblSelect->heightForWidth(px(2895)));
    const int listTop = std::max(px(480), m_lblSelect->geometry().bottom() + px(60));
    m_lstToolbars->setGeometry(px(120), listTop, px(2895), px(3015) - listTop);
    m_lstToolbars->item(0)->setText(texts.mainToolbar);
    m_lstToolbars->item(1)->setText(texts.editToolbar);
    m_lstToolbars->setAccessibleName(texts.lblSelect);
    m_ok->setText(ButtonTexts::active().ok);
    m_cancel->setText(ButtonTexts::active().cancel);
    m_help->setText(ButtonTexts::active().help);
}

void frmToolbars::accept()
{
    SettingsStore::Batch settings;
    for (int i = 1; i >= 0; --i) {
        const bool shown = m_lstToolbars->item(i)->checkState() == Qt::Checked;
        showToolbarKey(i).writeBoolean(shown);
        if (m_toolbars[i])
            m_toolbars[i]->setVisible(shown);
    }
    ReportSettingsWrite(settings.commit(), this);
    QDialog::accept();
}
