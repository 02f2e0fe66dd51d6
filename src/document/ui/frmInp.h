// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The one-line input dialog behind ShowInputDialog.
class frmInp : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    frmInp(bool cancelAllowed, const QString &title, const QString &prompt, const QString &initial,
           QWidget *parent = nullptr);

    void SetAPL() override;
    QString answer() const { return m_result; }

    QLineEdit *textBox() const { return m_text; }

    void reject() override; // Esc and Cancel; nothing happens when cancelling is not allowed

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();

    bool m_cancelAllowed;
    QString m_result;
    QLabel *m_prompt = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// The text typed (exactly as typed, never empty), or InputCancelled when the dialog was
// cancelled. A typed text equal to the marker counts as a cancel. The dialog belongs to the
// active window, or to owner's window when no window is active.
inline constexpr char InputCancelled[] = "inpCancel";
QString ShowInputDialog(bool cancelAllowed, const QString &title, const QString &prompt,
                        const QString &initial, QWidget *owner = nullptr);
