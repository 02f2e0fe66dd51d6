// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The start-up dialog: begin with a new dictionary, an existing file or one of the recent
// files, and choose whether the dialog comes back at the next start.
class frmSelectFile : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    // recentPaths: the recent-files list, most recent first, as full paths. Throws
    // StartupFailure when the stored ShowSF is not a number.
    explicit frmSelectFile(const QStringList &recentPaths, QWidget *parent = nullptr);

    void SetAPL() override;

public Q_SLOTS:
    void accept() override; // OK: writes ShowSF, closes, then opens or creates the dictionary

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateList();
    void showOptions();

    QStringList m_recent;
    QGroupBox *m_fileOptions = nullptr;
    QRadioButton *m_new = nullptr;
    QRadioButton *m_open = nullptr;
    QRadioButton *m_recentOption = nullptr;
    QComboBox *m_recentList = nullptr;
    QCheckBox *m_show = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_options = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

// The Options button of the start-up dialog: the frame's options dialog, on its first tab.
void ShowOptionsFromStartDialog(QWidget *owner);
