// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"

#include <QDialog>
#include <QUrl>

class QPushButton;
class QTextBrowser;

// The program's own help viewer, for a desktop that has no program with a window of its own
// for web pages (none, or a terminal editor), or whose opener could not show the page. It shows
// the help pages, follows the links between them, goes back, and always offers to open the page
// in the browser after all. One viewer serves the whole run; it stays open beside the windows.
class HelpViewer : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    // The viewer of the run at the page (a help page file), shown and raised.
    static HelpViewer *showPage(const QString &page);
    // The viewer of the run, if it is open.
    static HelpViewer *current();

    void SetAPL() override;
    QUrl page() const;
    QTextBrowser *browser() const { return m_browser; }

private:
    explicit HelpViewer(QWidget *owner);
    void linkClicked(const QUrl &url);
    void openInBrowser();

    QTextBrowser *m_browser = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_browserButton = nullptr;
    QPushButton *m_close = nullptr;
};
