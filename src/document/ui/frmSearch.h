#pragma once

#include "document/FindText.h"
#include "texts/LanguageAware.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class frmDictionary;

// The find dialog: stays open beside its owner (the main window) and, on every click of
// "Next word", searches the dictionary window that is active at that moment, from the entry
// after the last match onwards. The search position survives switching dictionaries; a new
// search text starts again at the top.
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
    const FindText::Search &search() const { return m_search; }

private:
    void textChanged(const QString &text);
    void showFound(frmDictionary &window, int row);

    ActiveWindow m_activeWindow;
    FindText::Search m_search;
    QLabel *m_label = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
