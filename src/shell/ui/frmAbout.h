// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"
#include "shell/CamelGesture.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The About box: the program's name, version and a notice, with a picture that hides the way
// into the camel race.
class frmAbout : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    void SetAPL() override;
    const CamelGesture &gesture() const { return m_gesture; }

    // Test seam: what opening the game does (default: show frmCamel modally).
    static void setGameOpener(std::function<void(QWidget *parent)> opener);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CamelGesture m_gesture;
    QLabel *m_picture = nullptr;
    QLabel *m_camel = nullptr;
    QLabel *m_camel2 = nullptr;
    QLabel *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_comments = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_warning = nullptr;
    QPushButton *m_ok = nullptr;
};
