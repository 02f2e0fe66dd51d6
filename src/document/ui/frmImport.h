// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DelimitedFormat.h"
#include "texts/LanguageAware.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Asks how the rows of a CSV or tab-separated file become a dictionary: which character separates
// the cells, whether the first row names the languages and whether the first column holds the
// pages. The preview shows the first entries as the dictionary will hold them, under its column
// headings, and follows every choice.
class frmImport : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    static constexpr int PreviewRows = 8;

    frmImport(const QString &path, const DelimitedTable &table, QWidget *parent = nullptr);

    void SetAPL() override;
    DelimitedOptions options() const;

    // The rows as read with the separator chosen.
    const DelimitedTable &table() const { return m_table; }

    QComboBox *separatorBox() const { return m_separator; }
    QCheckBox *headingsBox() const { return m_headings; }
    QCheckBox *pagesBox() const { return m_pages; }
    QTableWidget *preview() const { return m_preview; }

private:
    void fillSeparators();
    void changeSeparator();
    void propose();
    void updatePreview();

    QString m_fileName;
    DelimitedTable m_table;
    QLabel *m_file = nullptr;
    QLabel *m_separatorLabel = nullptr;
    QComboBox *m_separator = nullptr;
    QCheckBox *m_headings = nullptr;
    QCheckBox *m_pages = nullptr;
    bool m_pagesWanted = false; // the page box's choice while it cannot be chosen
    QLabel *m_previewLabel = nullptr;
    QTableWidget *m_preview = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Shows the dialog modally; the options chosen, or nothing when the user cancels. A separator
// chosen in the dialog gives table its rows as read with it.
std::optional<DelimitedOptions> AskImportOptions(const QString &path, DelimitedTable &table, QWidget *parent);
