// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace Tour {

// The tour's only window: a borderless full-screen page viewer with Close, Back and Next.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    // systemLocale stands for the user's default language (it decides the language when the main
    // program has stored none); pageFolder holds the page files, normally the program's folder.
    frmMain(const QLocale &systemLocale, const QString &pageFolder, QWidget *parent = nullptr);

    qint16 language() const { return m_language; }
    qint16 pageNumber() const { return m_page; }

    // Sets the three button captions for the interface language.
    void SetAPL();

Q_SIGNALS:
    // The window was closed: the tour is over.
    void closed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void layoutControls();
    void showPage(qint16 page);
    void nextPage();
    void previousPage();
    void pressDefaultButton();
    int twipsX(int twips) const;
    int twipsY(int twips) const;

    QString m_pageFolder;
    qint16 m_language = 0;
    qint16 m_page = 0;
    QGroupBox *m_fraText = nullptr;
    QTextEdit *m_txtText = nullptr;
    QGroupBox *m_fraButtons = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QPushButton *m_cmdBack = nullptr;
    QPushButton *m_cmdNext = nullptr;
};

} // namespace Tour
