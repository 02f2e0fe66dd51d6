// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day: a random tip from the tips file of the interface language, another one on
// request, the choice to show it at start-up, and the way into the tour.
class frmTip : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    explicit frmTip(QWidget *parent = nullptr);

    void SetAPL() override;

    // Reads the tips of the file at path and shows one of them; false when there is no such file.
    bool LoadTips(const QString &path);
    void ShowRandomTip();
    void DisplayCurrentTip();

    QString tipText() const;
    const QStringList &tips() const { return m_tips; }
    int currentTip() const { return m_current; } // 0-based; -1 while there is none

private:
    void showTip(const QString &text);
    void showNextTip();

    QStringList m_tips;
    int m_current = -1;
    QLabel *m_didYouKnow = nullptr;
    QLabel *m_tipText = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_nextTip = nullptr;
    QPushButton *m_tour = nullptr;
    QCheckBox *m_showAtStartup = nullptr;
};

// Shows the tip of the day modally over owner and returns when it is closed.
void ShowTipOfTheDay(QWidget *owner);
