// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TestHost;
struct TestSelection;

// The test options: which languages are given and which asked, what is tested, how answers are
// given and in what order. OK (also Enter and Escape) applies the choices to the program-wide
// test settings and to the dictionary's test selection, once the page list can be read; Cancel
// and the close box change nothing.
class frmTestOptions : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    frmTestOptions(TestHost &host, const QStringList &languages, QWidget *parent = nullptr);

    void SetAPL() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void load();
    void move(QListWidget *from, QListWidget *to);
    void confirm();

    TestHost &m_host;
    TestSelection &m_selection;
    QStringList m_languages;

    QGroupBox *m_fraLanguages = nullptr;
    QListWidget *m_lstLanguages = nullptr;
    QLabel *m_lblGiven = nullptr;
    QListWidget *m_lstGiven = nullptr;
    QPushButton *m_cmdGiven = nullptr;
    QPushButton *m_cmdGivenBack = nullptr;
    QLabel *m_lblAsked = nullptr;
    QListWidget *m_lstAsked = nullptr;
    QPushButton *m_cmdAsked = nullptr;
    QPushButton *m_cmdAskedBack = nullptr;
    QGroupBox *m_fraWhat = nullptr;
    QRadioButton *m_optAll = nullptr;
    QRadioButton *m_optPages = nullptr;
    QLineEdit *m_txtPages = nullptr;
    QLabel *m_lblEG = nullptr;
    QRadioButton *m_optSelection = nullptr;
    QGroupBox *m_fraTyping = nullptr;
    QRadioButton *m_optWithTyping = nullptr;
    QCheckBox *m_chkCaseSensitive = nullptr;
    QCheckBox *m_chkAccents = nullptr;
    QRadioButton *m_optWithoutTyping = nullptr;
    QRadioButton *m_optMultipleChoice = nullptr;
    QGroupBox *m_fraSequence = nullptr;
    QRadioButton *m_optRandom = nullptr;
    QRadioButton *m_optStartEnd = nullptr;
    QRadioButton *m_optEndStart = nullptr;
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdHelp = nullptr;
};
