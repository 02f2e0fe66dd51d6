// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmSelectFile.h"

#include "document/AppState.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/DocumentCommands.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "desktop/ui/Help.h"
#include "platform/Settings.h"
#include "platform/ui/ToolbarIcons.h"
#include "platform/ui/Twips.h"
#include "shell/RecentFilesList.h"
#include "shell/ui/OptionsCommands.h"
#include "shell/ui/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Twips::px;

QLabel *picture(const QString &key, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(ToolbarIcons::forKey(key).pixmap(px(240)));
    label->setFixedSize(px(300), px(300));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmSelectFile::frmSelectFile(const QStringList &recentPaths, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_recent(recentPaths)
{
    setObjectName(QStringLiteral("frmSelectFile"));
    setModal(true);

    m_fileOptions = new QGroupBox(this);
    m_fileOptions->setObjectName(QStringLiteral("fraFileOptions"));
    m_new = new QRadioButton(m_fileOptions);
    m_new->setObjectName(QStringLiteral("optNewDictionary"));
    m_new->setChecked(true);
    m_open = new QRadioButton(m_fileOptions);
    m_open->setObjectName(QStringLiteral("optOpenDictionary"));
    m_recentOption = new QRadioButton(m_fileOptions);
    m_recentOption->setObjectName(QStringLiteral("optRecentFile"));
    m_recentOption->setEnabled(false);
    m_recentList = new QComboBox(m_fileOptions);
    m_recentList->setObjectName(QStringLiteral("cmbRecentFiles"));
    m_recentList->setEditable(false);
    m_recentList->setEnabled(false);
    m_recentList->setMinimumWidth(px(2295));
    m_recentList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *line = new QFrame(m_fileOptions);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *options = new QGridLayout(m_fileOptions);
    options->setHorizontalSpacing(px(60));
    options->setVerticalSpacing(px(150));
    options->addWidget(picture(QStringLiteral("New"), m_fileOptions), 0, 0);
    options->addWidget(m_new, 0, 1, 1, 2);
    options->addWidget(line, 1, 0, 1, 3);
    options->addWidget(picture(QStringLiteral("Open"), m_fileOptions), 2, 0);
    options->addWidget(m_open, 2, 1, 1, 2);
    options->addWidget(m_recentOption, 3, 1);
    options->addWidget(m_recentList, 3, 2);
    options->setColumnStretch(2, 1);

    m_show = new QCheckBox(this);
    m_show->setObjectName(QStringLiteral("chkShow"));

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_options = new QPushButton(this);
    m_options->setObjectName(QStringLiteral("cmdOptions"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton *button : {m_ok, m_options, m_cancel, m_help}) {
        button->setMinimumSize(px(1150), px(345));
        button->setAutoDefault(false);
    }
    m_ok->setAutoDefault(true);

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_options);
    buttons->addSpacing(px(360));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    buttons->addStretch(1);
    auto *left = new QVBoxLayout;
    left->addWidget(m_fileOptions, 1);
    left->addSpacing(px(120));
    left->addWidget(m_show);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(px(240), px(240), px(240), px(240));
    layout->setSpacing(px(225));
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    setMinimumSize(px(6555) - px(90), px(2925) - px(390)); // the design's client area
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_new, &QRadioButton::clicked, this, &frmSelectFile::updateList);
    connect(m_open, &QRadioButton::clicked, this, &frmSelectFile::updateList);
    connect(m_recentOption, &QRadioButton::clicked, this, &frmSelectFile::updateList);
    // The arrow keys move between the choices without a click.
    connect(m_recentOption, &QRadioButton::toggled, this, &frmSelectFile::updateList);
    for (QRadioButton *option : {m_new, m_open, m_recentOption})
        option->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &frmSelectFile::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_options, &QPushButton::clicked, this, &frmSelectFile::showOptions);
    connect(m_help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("startvenster.htm")); });

    SetAPL();
    m_show->setChecked(Settings::ShowSF.toInt16() == 1); // start-up offers the repair when unreadable
    for (const QString &path : m_recent) {
        m_recentList->addItem(RecentFilesList::shortened(path), path);
        m_recentList->setItemData(m_recentList->count() - 1, path, Qt::ToolTipRole);
        m_recentOption->setEnabled(true);
    }
    if (m_recentList->count() > 0)
        m_recentList->setCurrentIndex(0);
    m_new->setFocus();
}

void frmSelectFile::SetAPL()
{
    const SelectFileTextsRecord &texts = SelectFileTexts::active();
    const ButtonTextsRecord &buttons = ButtonTexts::active();
    setWindowTitle(texts.caption);
    m_fileOptions->setTitle(texts.fraFileOptions);
    m_new->setText(texts.optNewDictionary);
    m_open->setText(texts.optOpenDictionary);
    m_recentOption->setText(texts.optRecentFile);
    m_recentList->setAccessibleName(Mnemonics::removed(texts.optRecentFile));
    m_show->setText(texts.chkShow);
    m_ok->setText(buttons.ok);
    m_options->setText(buttons.options);
    m_cancel->setText(buttons.cancel);
    m_help->setText(buttons.help);
}

void frmSelectFile::updateList()
{
    m_recentList->setEnabled(m_recentOption->isChecked() && !m_recent.isEmpty());
}

bool frmSelectFile::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *option = qobject_cast<QRadioButton *>(watched); option && option->isEnabled()) {
            option->setChecked(true);
            updateList();
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSelectFile::accept()
{
    Settings::ShowSF.writeFlag(m_show->isChecked());
    AppState &app = App();
    enum class Choice { New, Open, Recent } choice = Choice::New;
    QString path; // empty: ask
    if (m_open->isChecked()) {
        choice = Choice::Open;
    } else if (m_recentOption->isChecked() && m_recentList->currentIndex() >= 0) {
        choice = Choice::Recent;
        path = m_recent.value(m_recentList->currentIndex());
    }
    QDialog::accept();
    if (frmMain *main = MainWindow()) {
        if (choice == Choice::New)
            NewDictionaryCommand(*main);
        else
            OpenDictionary(*main, path);
    }
    app.mode = AppMode::DictionaryOpen;
}

void frmSelectFile::showOptions()
{
    ShowOptionsFromStartDialog(this);
    // A language chosen there shows here at once.
    SetAPL();
}

void ShowOptionsFromStartDialog(QWidget *)
{
    if (frmMain *main = MainWindow())
        OptionsCommands::showOptions(*main, frmOptions::ViewTab);
}
