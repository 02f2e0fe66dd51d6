// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ui/frmCamel.h"

#include "game/ui/CamelPicture.h"
#include "platform/RandomSource.h"
#include "platform/ui/MessageBox.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor Background(255, 255, 192);
const QColor Olive(192, 192, 0);

QFont gameFont(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({u"Comic Sans MS"_s, u"Comic Neue"_s, u"DejaVu Sans"_s});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *olive(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Olive);
    label->setPalette(palette);
    return label;
}

int laneTop(int lane)
{
    return 64 + 48 * lane;
}

} // namespace

frmCamel::frmCamel(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(u"frmCamel"_s);
    setModal(true);
    setAccessibleName(u"Lingotrek Camel Trophy"_s);
    setFixedSize(486, 351); // 7290 by 5265 twips
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);
    setAutoFillBackground(true);

    m_title = olive(new QLabel(u"Lingotrek Camel Trophy"_s, this));
    m_title->setObjectName(u"Label2"_s);
    // Where the design font is missing, a wider one takes its place: shrink it to fit the room
    // left of the close button.
    QFont titleFont = gameFont(21.75, true);
    while (titleFont.pointSizeF() > 12 && QFontMetrics(titleFont).horizontalAdvance(m_title->text()) > 378)
        titleFont.setPointSizeF(titleFont.pointSizeF() - 0.75);
    m_title->setFont(titleFont);
    m_title->setGeometry(8, 0, 380, 48);

    m_close = new QPushButton(u"&CLOSE"_s, this);
    m_close->setObjectName(u"cmdClose"_s);
    m_close->setFont(gameFont(12, false));
    m_close->setGeometry(392, 8, 81, 25);
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &frmCamel::endGame);

    m_winner = new QFrame(this);
    m_winner->setObjectName(u"Winnaar"_s);
    m_winner->setAutoFillBackground(true);
    QPalette mark = m_winner->palette();
    mark.setColor(QPalette::Window, Olive);
    m_winner->setPalette(mark);
    m_winner->setGeometry(16, 56, 49, 49);
    m_winner->hide();

    m_choiceGroup = new QButtonGroup(this);
    for (int n = 0; n < CamelRace::Camels; ++n) {
        auto *camel = new QLabel(this);
        camel->setObjectName(u"Camel_"_s + QString::number(n));
        camel->setAccessibleName(u"Kameel "_s + QString::number(n + 1));
        camel->setPixmap(CamelPicture::camel(n, 32, devicePixelRatioF()));
        camel->setGeometry(CamelRace::StartLeft, laneTop(n), 32, 32);
        m_camels[std::size_t(n)] = camel;

        auto *choice = new QRadioButton(QString::number(n + 1), this);
        choice->setObjectName(u"Keuze_"_s + QString::number(n));
        choice->setAccessibleName(u"Kameel "_s + QString::number(n + 1));
        choice->setFont(gameFont(14.25, true));
        QPalette text = choice->palette();
        text.setColor(QPalette::WindowText, Olive);
        text.setColor(QPalette::Window, Background);
        choice->setPalette(text);
        choice->setGeometry(432, laneTop(n), 50, 33);
        m_choiceGroup->addButton(choice, n);
        m_choices[std::size_t(n)] = choice;
        connect(choice, &QRadioButton::clicked, this, [this] { m_stake->setFocus(); });
    }

    m_cash = olive(new QLabel(CamelRace::initialCashLabel(), this));
    m_cash->setObjectName(u"lblKas"_s);
    m_cash->setFont(gameFont(14.25, true));
    m_cash->setGeometry(16, 312, 161, 28);

    m_stakeLabel = olive(new QLabel(u"Inzet: $"_s, this));
    m_stakeLabel->setObjectName(u"Label1_0"_s);
    m_stakeLabel->setFont(gameFont(14.25, true));
    m_stakeLabel->setGeometry(184, 312, 89, 28);

    m_stake = new QLineEdit(u"100"_s, this);
    m_stake->setObjectName(u"txtInzet"_s);
    m_stake->setAccessibleName(u"Inzet"_s);
    m_stake->setFont(gameFont(12, true));
    m_stake->setMaxLength(4);
    // Digits only, typed or pasted.
    m_stake->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,4}"_s), m_stake));
    m_stake->setGeometry(272, 312, 57, 28);
    m_stakeLabel->setBuddy(m_stake);

    m_start = new QPushButton(u"START!"_s, this);
    m_start->setObjectName(u"cmdStart"_s);
    m_start->setFont(gameFont(14.25, false));
    m_start->setGeometry(392, 312, 81, 28);
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &frmCamel::startRace);

    m_moveTimer = new QTimer(this);
    m_moveTimer->setInterval(8);
    connect(m_moveTimer, &QTimer::timeout, this, &frmCamel::moveOneCamel);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(180);
    connect(m_blinkTimer, &QTimer::timeout, this, &frmCamel::blink);

    setTabOrder(m_stake, m_start);
    setTabOrder(m_start, m_choices[0]);
    setTabOrder(m_choices[4], m_close);

    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_stake->setFocus();
}

void frmCamel::setPace(int moveMs, int blinkMs)
{
    m_moveTimer->setInterval(moveMs);
    m_blinkTimer->setInterval(blinkMs);
}

void frmCamel::startRace()
{
    if (m_closed || m_game.racing() || m_moveTimer->isActive() || m_blinkTimer->isActive())
        return;
    const CamelRace::StakeCheck check = m_game.checkStake(m_stake->text());
    if (check.problem != CamelRace::StakeProblem::None) {
        MessageBox::show(CamelRace::message(check.problem), QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        if (m_closed)
            return;
        m_stake->clear();
        m_stake->setFocus();
        return;
    }
    setBetting(false);
    m_game.start(check.stake);
    m_moveTimer->start();
}

void frmCamel::moveOneCamel()
{
    if (m_closed) {
        m_moveTimer->stop();
        return;
    }
    const int camel = m_game.nextCamel();
    const std::optional<int> winner = m_game.move(RandomSource::instance().next());
    QLabel *sprite = m_camels[std::size_t(camel)];
    sprite->move(m_game.left(camel), sprite->y());
    if (!winner)
        return;
    m_moveTimer->stop();
    m_winner->move(16, laneTop(*winner) - 8);
    m_winner->show();
    m_blinks = 0;
    m_blinkTimer->start();
}

void frmCamel::blink()
{
    if (m_closed) {
        m_blinkTimer->stop();
        return;
    }
    m_winner->setVisible(!m_winner->isVisible());
    if (++m_blinks < 6)
        return;
    m_blinkTimer->stop();
    m_winner->show();
    settle();
}

void frmCamel::settle()
{
    const CamelRace::Outcome outcome = m_game.settle(chosenCamel());
    MessageBox::show(outcome.message, QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
    if (m_closed)
        return;
    if (outcome.ending != CamelRace::Ending::None) {
        MessageBox::show(outcome.endingMessage, QString(), MessageBox::Icon::Information,
                         MessageBox::Buttons::Ok, this);
        endGame();
        return;
    }
    m_game.reset();
    for (int n = 0; n < CamelRace::Camels; ++n)
        m_camels[std::size_t(n)]->move(CamelRace::StartLeft, laneTop(n));
    m_winner->hide();
    m_cash->setText(m_game.cashLabel());
    setBetting(true);
    m_stake->setFocus();
}

void frmCamel::endGame()
{
    m_closed = true;
    m_moveTimer->stop();
    m_blinkTimer->stop();
    QDialog::reject();
}

void frmCamel::reject()
{
    endGame();
}

std::optional<int> frmCamel::chosenCamel() const
{
    const int id = m_choiceGroup->checkedId();
    if (id < 0)
        return std::nullopt;
    return id;
}

void frmCamel::setBetting(bool enabled)
{
    for (QRadioButton *choice : m_choices)
        choice->setEnabled(enabled);
    m_stake->setEnabled(enabled);
    m_start->setEnabled(enabled);
}

void frmCamel::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1); // the dialog's own border: it has no title bar
    p.drawRect(16, 56, 408, 240);                 // the track
    for (int y : {104, 152, 200, 248})
        p.drawLine(16, y, 424, y);                // lane borders
    p.drawLine(64, 56, 64, 296);                  // the finish line
}
