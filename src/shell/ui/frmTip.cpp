// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmTip.h"

#include "document/AppState.h"
#include "texts/TextTables.h"
#include "platform/ProgramFolder.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "platform/ui/Twips.h"
#include "shell/TipsFile.h"
#include "desktop/ui/Help.h"
#include "shell/ui/Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

using Twips::px;

frmTip::frmTip(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTip"));
    setModal(true);

    // The white card with the tip, beside the column of buttons.
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("Picture1"));
    card->setFrameShape(QFrame::StyledPanel);
    card->setAutoFillBackground(true);
    QPalette white = card->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    card->setPalette(white);
    card->setMinimumSize(px(3735), px(2715));

    auto *bulb = new QLabel(card);
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(px(360)));
    bulb->setAccessibleName(QStringLiteral("Tip"));
    m_didYouKnow = new QLabel(card);
    m_didYouKnow->setObjectName(QStringLiteral("lblDidYouKnow"));
    QFont heading = m_didYouKnow->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    m_didYouKnow->setFont(heading);
    m_tipText = new QLabel(card);
    m_tipText->setObjectName(QStringLiteral("lblTipText"));
    m_tipText->setWordWrap(true);
    m_tipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipText->setTextFormat(Qt::PlainText);
    m_tipText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // However long a tip is, the card keeps its size: the text wraps, and scrolls when it runs
    // past the card.
    auto *scroll = new QScrollArea(card);
    scroll->setObjectName(QStringLiteral("scrTipText"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedSize(px(3375), px(1740));
    scroll->viewport()->setAutoFillBackground(false);
    m_tipText->setAutoFillBackground(false);
    scroll->setWidget(m_tipText);

    auto *cardLayout = new QGridLayout(card);
    cardLayout->setContentsMargins(px(180), px(180), px(180), px(180));
    cardLayout->setHorizontalSpacing(px(120));
    cardLayout->setVerticalSpacing(px(240));
    cardLayout->addWidget(bulb, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    cardLayout->addWidget(m_didYouKnow, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    cardLayout->addWidget(scroll, 1, 0, 1, 2);
    cardLayout->setRowStretch(1, 1);
    cardLayout->setColumnStretch(1, 1);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_nextTip = new QPushButton(this);
    m_nextTip->setObjectName(QStringLiteral("cmdNextTip"));
    m_tour = new QPushButton(this);
    m_tour->setObjectName(QStringLiteral("cmdTour"));
    for (QPushButton *button : {m_ok, m_nextTip, m_tour})
        button->setMinimumSize(px(1215), px(375));
    m_showAtStartup = new QCheckBox(this);
    m_showAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_nextTip);
    buttons->addStretch(1);
    buttons->addWidget(m_tour);
    auto *top = new QHBoxLayout;
    top->addWidget(card, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(120), px(120), px(120), px(120));
    layout->addLayout(top, 1);
    layout->addWidget(m_showAtStartup);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_nextTip, &QPushButton::clicked, this, &frmTip::showNextTip);
    connect(m_tour, &QPushButton::clicked, this, [] { StartTour(); });
    // Written at once, so the choice holds even if the program ends before the dialog closes.
    connect(m_showAtStartup, &QCheckBox::toggled, this,
            [](bool checked) { Settings::ShowTips.writeFlag(checked); });

    const QString fileName = TipsFile::fileName(APL());
    SetAPL();
    {
        const QSignalBlocker quiet(m_showAtStartup);
        try {
            m_showAtStartup->setChecked(Settings::ShowTips.toInt16() == 1);
        } catch (const StartupFailure &) {
            OfferSettingsRepair();
        }
    }
    if (!LoadTips(ProgramFolder::dataFilePath(fileName)))
        showTip(TipTexts::active().tipsNotFound.arg(fileName));
    m_ok->setFocus();
}

void frmTip::SetAPL()
{
    const TipTextsRecord &texts = TipTexts::active();
    setWindowTitle(texts.caption);
    m_didYouKnow->setText(texts.lblDidYouKnow);
    m_nextTip->setText(texts.cmdNextTip);
    m_tour->setText(texts.cmdTour);
    m_showAtStartup->setText(texts.chkLoadTipsAtStartup);
    m_ok->setText(ButtonTexts::active().ok);
}

bool frmTip::LoadTips(const QString &path)
{
    std::optional<QStringList> tips = TipsFile::read(path);
    if (!tips)
        return false;
    m_tips = std::move(*tips);
    m_current = -1;
    ShowRandomTip();
    return true;
}

void frmTip::ShowRandomTip()
{
    m_current = TipsFile::pick(int(m_tips.size()), RandomSource::instance());
    DisplayCurrentTip();
}

void frmTip::showNextTip()
{
    m_current = TipsFile::pickNext(int(m_tips.size()), m_current, RandomSource::instance());
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    if (m_current >= 0 && m_current < m_tips.size())
        showTip(m_tips.at(m_current));
}

void frmTip::showTip(const QString &text)
{
    // A tip is a few lines; a damaged tips file can hold megabytes on one line, which no one
    // reads in a tip and which would take the dialog minutes to lay out. Its start is shown.
    constexpr qsizetype longest = 20000;
    const QString shown = text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
    m_tipText->setText(shown);
    // A screen reader reads the tip itself (its heading is a label of its own).
    m_tipText->setAccessibleName(shown);
}

QString frmTip::tipText() const
{
    return m_tipText->text();
}

void ShowTipOfTheDay(QWidget *owner)
{
    frmTip dialog(owner);
    dialog.exec();
}
