// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/LanguageAware.h"
#include "symbols/SymbolTable.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

// The options dialog: seven tabs of preferences, read from the application state and the
// settings when it opens. OK applies them to the program, writes them through the settings
// accessors and replaces the symbol table; Cancel, Escape and the close box change nothing.
class frmOptions : public QDialog, public LanguageAware
{
    Q_OBJECT

public:
    enum Tab { ViewTab, PicturesTab, LanguageTab, UserTab, SoundsTab, SymbolsTab, LearningTab, TabCount };

    explicit frmOptions(QWidget *parent = nullptr, Tab tab = ViewTab);

    void SetAPL() override;
    // The symbol list as it stands in the dialog, in list order.
    QList<Symbol> listedSymbols() const;

public Q_SLOTS:
    void accept() override;
    void done(int result) override;

Q_SIGNALS:
    // OK has changed the application state and the settings; the windows are to follow them.
    void applied();

private:
    void buildView(QWidget *page);
    void buildPictures(QWidget *page);
    void buildLanguage(QWidget *page);
    void buildUser(QWidget *page);
    void buildSounds(QWidget *page);
    void buildSymbols(QWidget *page);
    void buildLearning(QWidget *page);
    void load();
    void relayout();
    void updateEnabled();
    void browse(QCheckBox *check, QLineEdit *box, const QString &filter);
    void play(QPushButton *button, QLineEdit *box);
    void chooseFont();
    void addSymbol();
    void editSymbol();
    void removeSymbol();
    void setSymbolRow(int row, const Symbol &symbol);
    void showMessageOnTab(const QString &text, Tab tab, QWidget *focus);
    void showHelp();

    QTabWidget *m_tabs = nullptr;
    QGroupBox *m_frames[TabCount] = {};
    QCheckBox *m_chkRecentFiles = nullptr;
    QCheckBox *m_chkShowTips = nullptr;
    QCheckBox *m_chkShowSF = nullptr;
    QCheckBox *m_chkShowStatusbar = nullptr;
    QCheckBox *m_chkShowGrid = nullptr;
    QPushButton *m_cmdToolbars = nullptr;
    QPushButton *m_cmdFont = nullptr;
    QLabel *m_lblFont = nullptr;
    QPushButton *m_cmdAssociate = nullptr;
    QCheckBox *m_chkPicture = nullptr;
    QLineEdit *m_txtPicturePath = nullptr;
    QPushButton *m_cmdBrowsePicture = nullptr;
    QCheckBox *m_chkStretch = nullptr;
    QRadioButton *m_optEnglish = nullptr;
    QRadioButton *m_optDutch = nullptr;
    QLabel *m_lblUsername = nullptr;
    QLineEdit *m_txtName = nullptr;
    QCheckBox *m_chkGood = nullptr;
    QLineEdit *m_txtGood = nullptr;
    QPushButton *m_cmdBrowseGood = nullptr;
    QPushButton *m_cmdPlayGood = nullptr;
    QCheckBox *m_chkWrong = nullptr;
    QLineEdit *m_txtWrong = nullptr;
    QPushButton *m_cmdBrowseWrong = nullptr;
    QPushButton *m_cmdPlayWrong = nullptr;
    QTreeWidget *m_lstSymbols = nullptr;
    QPushButton *m_cmdAddSymbol = nullptr;
    QPushButton *m_cmdRemoveSymbol = nullptr;
    QPushButton *m_cmdEditSymbol = nullptr;
    QLabel *m_lblRetention = nullptr;
    QSpinBox *m_spnRetention = nullptr;
    QLabel *m_lblNewPerDay = nullptr;
    QSpinBox *m_spnNewPerDay = nullptr;
    QLabel *m_lblRetentionHint = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Texts of the options dialog that the text tables do not hold.
namespace OptionsMessages {
QString soundNotFound(int language);
}
