// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/frmSearch.h"

#include "document/DictionaryModel.h"
#include "document/ui/DocumentHost.h"
#include "document/ui/frmDictionary.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Twips.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

using Twips::px;

frmSearch::frmSearch(QWidget *owner, ActiveWindow activeWindow)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_activeWindow(std::move(activeWindow))
{
    setObjectName(QStringLiteral("frmSearch"));
    setModal(false);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblWhatToFind"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("txtSearch"));
    m_label->setBuddy(m_text);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_ok->setEnabled(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setAutoDefault(false);

    connect(m_text, &QLineEdit::textChanged, this, &frmSearch::textChanged);
    connect(m_ok, &QPushButton::clicked, this, &frmSearch::findNext);
    connect(m_cancel, &QPushButton::clicked, this, &frmSearch::close);
    SetAPL();
}

void frmSearch::SetAPL()
{
    const SearchTextsRecord &texts = SearchTexts::active();
    setWindowTitle(texts.caption);
    m_label->setText(texts.lblWhatToFind);
    m_ok->setText(texts.cmdOk);
    m_cancel->setText(ButtonTexts::active().close);
    m_text->setAccessibleName(m_label->text());
    m_ok->setAccessibleName(Mnemonics::removed(m_ok->text()));
    m_cancel->setAccessibleName(Mnemonics::removed(m_cancel->text()));

    // Laid out in twips; the buttons widen for a longer caption and the dialog with them.
    const int buttonWidth = std::max({px(1275), m_ok->sizeHint().width(), m_cancel->sizeHint().width()});
    const int buttonHeight = std::max(px(345), m_ok->sizeHint().height());
    const int textHeight = std::max(px(285), m_text->sizeHint().height());
    const int labelWidth = std::max(px(3015), m_label->sizeHint().width());
    m_label->setGeometry(px(240), px(240) - 2, labelWidth, std::max(px(255), m_label->sizeHint().height()));
    m_text->setGeometry(px(240), px(480) + 2, px(3015), textHeight);
    const int buttonLeft = std::max(px(3600), px(240) + labelWidth + px(120));
    m_ok->setGeometry(buttonLeft, px(240), buttonWidth, buttonHeight);
    const int cancelTop = std::max(px(720), px(240) + buttonHeight + px(90));
    m_cancel->setGeometry(buttonLeft, cancelTop, buttonWidth, buttonHeight);
    setFixedSize(std::max(px(5145) - px(150), buttonLeft + buttonWidth + px(240)),
                 std::max(px(1320) - px(300), cancelTop + buttonHeight + px(180)));
}

int frmSearch::searchPosition(const frmDictionary *window) const
{
    return m_positions.value(window, -1);
}

void frmSearch::startAtCurrentEntries()
{
    m_positions.clear();
}

void frmSearch::showDialog()
{
    m_searchText = m_text->text();
    startAtCurrentEntries();
    m_text->selectAll();
    if (!isVisible() && parentWidget()) {
        const QRect owner = parentWidget()->frameGeometry();
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    m_text->setFocus();
}

void frmSearch::textChanged(const QString &text)
{
    m_searchText = text;
    startAtCurrentEntries();
    m_ok->setEnabled(!text.isEmpty());
}

void frmSearch::findNext()
{
    if (m_searchText.isEmpty())
        return;
    frmDictionary *window = m_activeWindow ? m_activeWindow() : nullptr;
    if (!window)
        return;

    setCursor(Qt::WaitCursor);
    window->host().setPanelText(2, MainTexts::active().searching);
    m_text->setEnabled(false);
    m_ok->setEnabled(false);
    if (!m_watched.contains(window)) {
        // A closed window's position goes with it, so a new window at the same address
        // starts afresh.
        m_watched.insert(window);
        connect(window, &QObject::destroyed, this, [this, window] {
            m_positions.remove(window);
            m_watched.remove(window);
        });
    }
    const int after = m_positions.contains(window) ? m_positions.value(window) : std::max(window->currentEntry(), 0);
    const int found = FindText::nextMatch(*window->model(), after, m_searchText);
    // After the last match the next search starts from the top again.
    m_positions.insert(window, found);
    m_text->setEnabled(true);
    m_ok->setEnabled(true);
    window->host().setPanelText(2, QString());
    unsetCursor();

    if (found > 0) {
        showFound(*window, found - 1);
        m_ok->setFocus();
        return;
    }
    MessageBox::show(MessageTexts::active().noMoreMatches, QString(), MessageBox::Icon::Information,
                     MessageBox::Buttons::Ok, this);
    // The search box lost the focus while disabled; it gets it back, its text selected, so the
    // next text can be typed straight away.
    m_text->setFocus(Qt::OtherFocusReason);
    m_text->selectAll();
}

// The found entry joins the selection as its current entry (the entry that was the selected
// one lets go; others stay selected), is scrolled into view and fills the entry boxes. Filling
// the boxes is not an edit: the dictionary is not marked changed.
void frmSearch::showFound(frmDictionary &window, int row)
{
    QTableView *list = window.list();
    QItemSelectionModel *selection = list->selectionModel();
    const QModelIndex index = window.model()->index(row, 0);
    const int previous = window.selectedEntry();
    if (previous >= 0 && previous != row)
        selection->select(window.model()->index(previous, 0),
                          QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    selection->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->scrollTo(index);
    window.showEntry(row);
}
