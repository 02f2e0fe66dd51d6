// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/CamelRace.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The camel race betting game: five camels run from right to left; the player bets part of the
// cash on one of them. Its texts are Dutch in both interface languages. A race is animated by a
// timer, one camel move per tick, so the window stays responsive and the close button ends a
// race at once.
class frmCamel : public QDialog
{
    Q_OBJECT

public:
    explicit frmCamel(QWidget *parent = nullptr);

    const CamelRace &game() const { return m_game; }
    // Pauses between camel moves and between the blinks of the winner's mark, in milliseconds.
    void setPace(int moveMs, int blinkMs);

    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startRace();
    void moveOneCamel();
    void blink();
    void settle();
    void endGame();
    std::optional<int> chosenCamel() const;
    void setBetting(bool enabled);

    CamelRace m_game;
    bool m_closed = false;
    int m_blinks = 0;

    QLabel *m_title = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_start = nullptr;
    QLabel *m_cash = nullptr;
    QLabel *m_stakeLabel = nullptr;
    QLineEdit *m_stake = nullptr;
    QFrame *m_winner = nullptr;
    std::array<QLabel *, CamelRace::Camels> m_camels{};
    std::array<QRadioButton *, CamelRace::Camels> m_choices{};
    QButtonGroup *m_choiceGroup = nullptr;
    QTimer *m_moveTimer = nullptr;
    QTimer *m_blinkTimer = nullptr;
};
