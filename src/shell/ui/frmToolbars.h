// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;

// Which of the main window's two toolbars are shown: item 0 is the main toolbar, item 1 the
// edit toolbar. OK stores the choice (ShowToolbar0, ShowToolbar1) and shows or hides them;
// Cancel, Escape and the close box change nothing.
class frmToolbars : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    // The toolbars may be null (nothing to show or hide, the settings are still written).
    frmToolbars(QToolBar *mainToolbar, QToolBar *editToolbar, QWidget *parent = nullptr);

    void SetAPL() override;

public Q_SLOTS:
    void accept() override;

private:
    QToolBar *m_toolbars[2];
    QLabel *m_lblSelect = nullptr;
    QListWidget *m_lstToolbars = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};
