// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmAbout.h"

#include "document/AppState.h"
#include "game/ui/frmCamel.h"
#include "texts/TextTables.h"
#include "platform/ui/Twips.h"
#include "shell/ProgramInfo.h"
#include "shell/ui/AboutPictures.h"
#include "desktop/ui/AppIcons.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

using Twips::px;

std::function<void(QWidget *)> &gameOpener()
{
    static std::function<void(QWidget *)> opener;
    return opener;
}

void openGame(QWidget *parent)
{
    if (gameOpener()) {
        gameOpener()(parent);
        return;
    }
    frmCamel game(parent);
    game.exec();
}

} // namespace

void frmAbout::setGameOpener(std::function<void(QWidget *)> opener)
{
    gameOpener() = std::move(opener);
}

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frmAbout"_s);
    setModal(true);
    setFixedSize(px(6135), px(4695));

    m_picture = new QLabel(this);
    m_picture->setObjectName(u"Picture1"_s);
    m_picture->setGeometry(px(120), px(120), px(3100), px(3375));
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setPixmap(AboutPictures::scene(m_picture->size(), devicePixelRatioF()));

    m_camel = new QLabel(m_picture);
    m_camel->setObjectName(u"lblCamel"_s);
    m_camel->setGeometry(px(960), px(120), px(255), px(255));
    m_camel2 = new QLabel(m_picture);
    m_camel2->setObjectName(u"lblCamel2"_s);
    m_camel2->setGeometry(px(1800), px(240), px(255), px(255));
    m_camel->installEventFilter(this);
    m_camel2->installEventFilter(this);

    m_logo = new QLabel(this);
    m_logo->setObjectName(u"picLogo"_s);
    m_logo->setGeometry(px(3360), px(120), px(540), px(540));
    QPixmap logo = QPixmap::fromImage(AppIcons::programImage(qRound(m_logo->width() * devicePixelRatioF())));
    logo.setDevicePixelRatio(devicePixelRatioF());
    m_logo->setPixmap(logo);
    m_logo->installEventFilter(this);

    m_title = new QLabel(this);
    m_title->setObjectName(u"lblTitle"_s);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    m_title->setFont(titleFont);
    m_title->setGeometry(px(3960), px(60), px(2100), px(330));

    m_version = new QLabel(this);
    m_version->setObjectName(u"lblVersion"_s);
    m_version->setGeometry(px(3960), px(390), px(2100), px(255));
    m_comments = new QLabel(this);
    m_comments->setObjectName(u"lblComments"_s);
    m_comments->setGeometry(px(4080), px(640), px(1980), px(255));

    m_notice = new QLabel(this);
    m_notice->setObjectName(u"lblUsername"_s);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice->setGeometry(px(3360), px(960), px(2655), px(1200));

    auto *line = new QFrame(this);
    line->setObjectName(u"Line1"_s);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, px(3600) - 1, px(6120), 2);

    m_warning = new QLabel(this);
    m_warning->setObjectName(u"lblWarning"_s);
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small;
    small.setFamilies({u"Arial"_s, u"Liberation Sans"_s, u"DejaVu Sans"_s});
    small.setPointSizeF(std::max(6.75, small.pointSizeF() * 0.8));
    m_warning->setFont(small);
    m_warning->setGeometry(px(120), px(3720), px(4575), px(975) - px(60));

    m_ok = new QPushButton(this);
    m_ok->setObjectName(u"cmdOk"_s);
    m_ok->setDefault(true);
    m_ok->setGeometry(px(4800), px(4200), px(1215), std::max(px(375), m_ok->sizeHint().height()));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    SetAPL();
    m_title->setText(ProgramInfo::productName());
    m_comments->setText(ProgramInfo::comments());
    m_ok->setFocus();
}

void frmAbout::SetAPL()
{
    const AboutTextsRecord &texts = AboutTexts::active();
    setWindowTitle(texts.caption);
    m_version->setText(ProgramInfo::versionLine(texts.versionPrefix));
    m_notice->setText(texts.lblUsername + u'\n' + App().UserName);
    m_warning->setText(texts.lblWarning);
    m_ok->setText(ButtonTexts::active().ok);
    m_picture->setAccessibleName(texts.caption);
    m_logo->setAccessibleName(ProgramInfo::productName());
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == m_camel || watched == m_camel2)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_gesture.press(watched == m_camel ? CamelGesture::Spot::First : CamelGesture::Spot::Second,
                        mouse->button(), mouse->modifiers());
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_logo) {
        if (m_gesture.logoDoubleClicked())
            openGame(this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
