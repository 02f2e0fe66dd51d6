// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmImport.h"

#include "document/ExchangeMessages.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

frmImport::frmImport(const QString &path, const DelimitedTable &table, QWidget *parent)
    : QDialog(parent)
    , m_fileName(QFileInfo(path).fileName())
    , m_table(table)
{
    setObjectName(QStringLiteral("frmImport"));
    setModal(true);

    m_file = new QLabel(this);
    m_file->setObjectName(QStringLiteral("lblFile"));
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_file->setWordWrap(true);
    m_separatorLabel = new QLabel(this);
    m_separatorLabel->setObjectName(QStringLiteral("lblSeparator"));
    m_separator = new QComboBox(this);
    m_separator->setObjectName(QStringLiteral("cboSeparator"));
    m_separatorLabel->setBuddy(m_separator);
    m_headings = new QCheckBox(this);
    m_headings->setObjectName(QStringLiteral("chkHeadings"));
    m_pages = new QCheckBox(this);
    m_pages->setObjectName(QStringLiteral("chkPages"));
    m_previewLabel = new QLabel(this);
    m_previewLabel->setObjectName(QStringLiteral("lblPreview"));
    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("lstPreview"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->verticalHeader()->hide();
    // One line of text per entry, as in the dictionary's list.
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_preview->setWordWrap(false);
    m_previewLabel->setBuddy(m_preview);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *separatorRow = new QHBoxLayout;
    separatorRow->addWidget(m_separatorLabel);
    separatorRow->addWidget(m_separator);
    separatorRow->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_file);
    layout->addLayout(separatorRow);
    layout->addWidget(m_headings);
    layout->addWidget(m_pages);
    layout->addSpacing(6);
    layout->addWidget(m_previewLabel);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);

    propose();
    connect(m_headings, &QCheckBox::toggled, this, &frmImport::updatePreview);
    connect(m_pages, &QCheckBox::toggled, this, &frmImport::updatePreview);

    SetAPL();
    connect(m_separator, &QComboBox::currentIndexChanged, this, &frmImport::changeSeparator);
    resize(560, 400);
    m_headings->setFocus();
}

void frmImport::propose()
{
    const QSignalBlocker quietHeadings(m_headings);
    const QSignalBlocker quietPages(m_pages);
    const DelimitedOptions proposed = proposedOptions(m_table.rows);
    m_headings->setChecked(proposed.firstRowHeadings);
    m_pages->setEnabled(true);
    m_pages->setChecked(proposed.firstColumnPages);
    m_pagesWanted = proposed.firstColumnPages;
}

// Comma, semicolon and tab, and the file's own separator when it named another.
void frmImport::fillSeparators()
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    const QSignalBlocker quiet(m_separator);
    m_separator->clear();
    m_separator->addItem(texts.separatorComma, QChar(u','));
    m_separator->addItem(texts.separatorSemicolon, QChar(u';'));
    m_separator->addItem(texts.separatorTab, QChar(u'\t'));
    int current = m_separator->findData(m_table.separator);
    if (current < 0) {
        m_separator->addItem(QStringLiteral("\u201C") + m_table.separator + QStringLiteral("\u201D"), m_table.separator);
        current = m_separator->count() - 1;
    }
    m_separator->setCurrentIndex(current);
}

void frmImport::changeSeparator()
{
    const QChar separator = m_separator->currentData().toChar();
    if (separator == m_table.separator)
        return;
    ImportResult<DelimitedTable> again = withSeparator(m_table, separator);
    if (again.ok()) {
        m_table = std::move(again.value);
    } else {
        // The file holds no row that way; the rows stay empty, so there is nothing to take.
        m_table.separator = separator;
        m_table.rows.clear();
        m_table.rowCount = 0;
        m_table.width = 0;
    }
    propose();
    SetAPL();
}

void frmImport::SetAPL()
{
    const ExchangeTextsRecord &texts = ExchangeTexts::active();
    setWindowTitle(texts.importCaption + QStringLiteral(": ") + m_fileName);
    QString shape = m_fileName + QStringLiteral(" \u2014 ") + texts.lblShape.arg(m_table.rowCount).arg(m_table.width);
    if (m_table.encoding == TextEncoding::Windows1252)
        shape += u' ' + texts.encodingWindows;
    else if (m_table.encoding == TextEncoding::Utf8AndWindows1252)
        shape += u' ' + countedText(texts.encodingMixed, m_table.windowsBytes);
    m_file->setText(shape);
    m_file->setAccessibleName(shape);
    m_separatorLabel->setText(texts.lblSeparator);
    m_separator->setAccessibleName(Mnemonics::removed(texts.lblSeparator).remove(QLatin1Char(':')));
    fillSeparators();
    m_headings->setText(texts.chkHeadings);
    m_headings->setAccessibleName(Mnemonics::removed(texts.chkHeadings));
    m_pages->setText(texts.chkPages);
    m_pages->setAccessibleName(Mnemonics::removed(texts.chkPages));
    m_previewLabel->setText(texts.lblPreview);
    m_preview->setAccessibleName(Mnemonics::removed(texts.lblPreview).remove(QLatin1Char(':')));
    m_ok->setText(ButtonTexts::active().ok);
    m_ok->setAccessibleName(Mnemonics::removed(ButtonTexts::active().ok));
    m_cancel->setText(ButtonTexts::active().cancel);
    m_cancel->setAccessibleName(Mnemonics::removed(ButtonTexts::active().cancel));
    updatePreview();
}

DelimitedOptions frmImport::options() const
{
    return {m_headings->isChecked(), m_pages->isChecked() && m_pages->isEnabled()};
}

void frmImport::updatePreview()
{
    // The page column is offered only where the first column can hold the pages; while it is
    // not, the box shows unticked and keeps the user's choice for when it is offered again.
    const bool pagesPossible = canBePageColumn(m_table.rows, m_headings->isChecked());
    if (pagesPossible != m_pages->isEnabled()) {
        const QSignalBlocker quiet(m_pages);
        if (!pagesPossible)
            m_pagesWanted = m_pages->isChecked();
        m_pages->setChecked(pagesPossible && m_pagesWanted);
        m_pages->setEnabled(pagesPossible);
    }

    const QList<QStringList> head = m_table.rows.mid(0, PreviewRows + 1);
    ImportedDictionary dictionary = tableToDictionary(head, options());
    nameLanguages(dictionary, DictionaryTexts::active().languageHeader);
    const bool showPages = options().firstColumnPages;
    const int firstCell = showPages ? 0 : 1;

    QStringList headings;
    if (showPages)
        headings.append(DictionaryTexts::active().pageHeader);
    headings += dictionary.languages;
    m_preview->clear();
    m_preview->setColumnCount(int(headings.size()));
    m_preview->setHorizontalHeaderLabels(headings);
    const int rows = int(std::min<qsizetype>(dictionary.entries.size(), PreviewRows));
    m_preview->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const QStringList &entry = dictionary.entries.at(r);
        for (int c = firstCell; c < entry.size(); ++c) {
            // A line break inside a cell shows as a blank, so each entry keeps one line.
            QString text = entry.at(c);
            text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            m_preview->setItem(r, c - firstCell, new QTableWidgetItem(text));
        }
    }
    m_preview->resizeColumnsToContents();
    for (int c = 0; c < m_preview->columnCount(); ++c)
        m_preview->setColumnWidth(c, std::min(m_preview->columnWidth(c), 220));
    m_ok->setEnabled(!m_table.rows.isEmpty());
}

std::optional<DelimitedOptions> AskImportOptions(const QString &path, DelimitedTable &table, QWidget *parent)
{
    frmImport dialog(path, table, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (dialog.table().separator != table.separator)
        table = dialog.table();
    return dialog.options();
}
