// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"
#include "symbols/SymbolTable.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The symbol editor: one symbol's language, character and key letter. The options dialog opens
// it for a new symbol or for the selected row of its list, and takes symbol() when it is
// accepted. OK checks the three fields; Cancel, Escape and the close box change nothing.
class frmSymbols : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    enum class Mode { Add, Edit };

    // `listRows` are the options dialog's rows, in list order: they fill the language box.
    frmSymbols(Mode mode, const QList<Symbol> &listRows, QWidget *parent = nullptr);

    void SetAPL() override;
    Mode mode() const { return m_mode; }
    // Fills the three boxes (editing).
    void setSymbol(const Symbol &symbol);
    Symbol symbol() const;

public Q_SLOTS:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(int chooserValue);

    Mode m_mode;
    QLabel *m_lblLanguage = nullptr;
    QComboBox *m_cmbLanguage = nullptr;
    QLabel *m_lblSymbol = nullptr;
    QLineEdit *m_txtSymbol = nullptr;
    QScrollBar *m_chooser = nullptr;
    QLabel *m_lblShortcut = nullptr;
    QLabel *m_ctrlLabel = nullptr;
    QLineEdit *m_txtShortcut = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
