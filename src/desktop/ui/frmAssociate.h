// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The question at start-up whether dictionaries (*.vcb) should open with Wordfolio.
class frmAssociate : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    explicit frmAssociate(QWidget *parent = nullptr);

    void SetAPL() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void yes();
    void no();

    QLabel *m_text = nullptr;
    QCheckBox *m_dontAsk = nullptr;
    QPushButton *m_yes = nullptr;
    QPushButton *m_no = nullptr;
};
