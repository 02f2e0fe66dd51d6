// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryProperties.h"
#include "texts/LanguageAware.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmDictionary;

// Facts about one dictionary (file, counts, last saver), read-only: the values can be selected
// and copied but not changed.
class frmProperties : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    explicit frmProperties(QWidget *owner = nullptr);

    void SetAPL() override;
    void fill(const DictionaryProperties &properties);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFitting(QLineEdit *box, bool whole);

    QGroupBox *m_fileFrame = nullptr;
    QGroupBox *m_dictionaryFrame = nullptr;
    QGroupBox *m_userFrame = nullptr;
    QLabel *m_labels[5] = {};
    QLineEdit *m_values[5] = {};
    QPushButton *m_close = nullptr;
};

// Fills the dialog from the dictionary window and its slot, and shows it modally.
void ShowDictionaryProperties(frmDictionary &window, QWidget *owner);
