// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/FindText.h"
#include "texts/LanguageAware.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class frmDictionary;

// The find dialog: stays open beside its owner (the main window) and, on every click of
// "Next word", searches the dictionary window that is active at that moment, from the entry
// after that window's last match onwards. Each window keeps its own search position, so F3 in
// another dictionary neither skips its first entries nor stops past its end; a new search text
// (or the dialog opened again) starts each window's search at its current entry.
class frmSearch : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    using ActiveWindow = std::function<frmDictionary *()>;

    frmSearch(QWidget *owner, ActiveWindow activeWindow);

    void SetAPL() override;

    // Shows the dialog as freshly loaded: the search starts at the top, the text is kept and
    // selected so typing replaces it.
    void showDialog();
    // One search step (the "Next word" button). Without a text nothing is searched.
    void findNext();

    QLineEdit *searchBox() const { return m_text; }
    const QString &searchText() const { return m_searchText; }
    // Where the next search in window starts: the list position after which it looks (0: from
    // the top), or -1 when it starts at the window's current entry.
    int searchPosition(const frmDictionary *window) const;

private:
    void textChanged(const QString &text);
    void startAtCurrentEntries();
    void showFound(frmDictionary &window, int row);

    ActiveWindow m_activeWindow;
    QString m_searchText;
    // Per window, the position its last search stopped at; a window without one starts at its
    // current entry.
    QHash<const frmDictionary *, int> m_positions;
    QSet<const frmDictionary *> m_watched;
    QLabel *m_label = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
