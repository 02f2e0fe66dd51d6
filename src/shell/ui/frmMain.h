// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ui/DocumentHost.h"
#include "document/ui/KeptFocus.h"
#include "texts/LanguageAware.h"
#include "desktop/PlugIns.h"

#include <QMainWindow>

#include <array>
#include <optional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;
class frmDictionary;

// The menus of the frame, in the menu bar or popped up.
enum class Menu { File, Edit, View, Dictionary, PlugIns, Window, Help, Symbols, Column, Count };

// Every command entry of the frame's menus; the objectName of each is "mnu" and the name.
enum class MenuEntry {
    NewDictionary, OpenDictionary, CloseDictionary, DeleteDictionary, SaveDictionary, SaveDictionaryAs,
    ImportDictionary, ExportDictionary, Print, PrintPreview, Properties, Exit,
    Undo, Redo, Cut, Copy, CopySpecial, Paste, Delete, SelectAll, Find, FindNext,
    Toolbars, Options,
    AddLanguageMenu, Test, Learn, Statistics, ExportHistory, ForgetHistory,
    TileHorizantally, TileVertically, Cascade, ArrangeIcons,
    HelpTopics, Tour, Tips, About,
    EditSymbols,
    AddLanguage, RenameLanguage, DeleteLanguage, SortAZ, SortZA,
    Count
};

// The buttons of the two toolbars; the objectName of each is "Toolbar_<toolbar>_<name>".
enum class ToolbarButton {
    New, Open, Save, Print, Test, Learn, Options, Help,
    AddLanguage, Cut, Copy, Paste, Find, Delete, Undo, Symbols,
    Count
};

// The program's frame window: menus, two toolbars, the three-panel status bar, and the client
// area holding the dictionary windows. It owns every menu entry and toolbar button (QActions)
// and is the host of the dictionary windows. Commands are named by the enums above, so a
// misspelt command does not compile; the tables in frmMain.cpp give each its objectName, caption
// and toolbar position.
class frmMain : public QMainWindow, public LanguageAware, public DocumentHost
{
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    void SetAPL() override;

    // DocumentHost
    void applyEditCommandStates(const EditCommandStates &states) override;
    void applyColumnCommandStates(const ColumnCommandStates &states) override;
    void popUpMenu(PopupMenu menu, const QPoint &globalPosition) override;
    void addColumnCommands(QMenu *menu) override;
    void EnableDocumentCommands(bool enabled) override;
    void EnableMainWindow(bool enabled) override;
    void setPanelText(int panel, const QString &text) override;
    QProgressBar *statusProgressBar() const override { return m_progress; }
    QString chooseFile(FileChoice choice, const QString &filter) override;
    void setDialogFileName(const QString &fileName) override { m_dialogFileName = fileName; }
    void setNextDialogStart(const QString &path) override { m_nextDialogStart = path; }
    void addDictionaryWindow(frmDictionary *window) override;
    void AddRecentFile(const QString &path) override;
    void ShowRecentFiles() override;

    QAction *action(MenuEntry entry) const;
    QAction *button(ToolbarButton button) const;
    QMenu *menu(Menu menu) const;
    // Runs handler whenever the command is chosen: its menu entry or shortcut, or its button.
    template<typename Handler>
    void onTriggered(MenuEntry entry, Handler handler)
    {
        connect(action(entry), &QAction::triggered, this, std::move(handler));
    }
    template<typename Handler>
    void onTriggered(ToolbarButton b, Handler handler)
    {
        connect(button(b), &QAction::triggered, this, std::move(handler));
    }
    // Entries 0 to 4 of the recent files in the File menu, and the separator above them.
    QAction *recentFileEntry(int index) const;
    QAction *recentFilesSeparator() const { return m_recentSeparator; }
    // Button number (1-based, separators counted) of toolbar 0 or 1; nullptr for a separator.
    QAction *toolbarButton(int toolbar, int number) const;
    QToolBar *toolbar(int index) const;

    QMdiArea *mdiArea() const { return m_mdi; }
    // The active dictionary window, the one every document command acts on; nullptr when none.
    frmDictionary *activeDictionary() const;
    QList<frmDictionary *> dictionaries() const;

    QString panelText(int panel) const;
    // The number of entries of the active dictionary ("10 000 words"), at the right of the
    // status bar; empty without a dictionary.
    QString wordCountText() const;
    // The status bar's count of the active dictionary's words due today ("12 due today");
    // empty hides it.
    void setDueText(const QString &text);
    QString dueText() const;
    void showUserName(); // panel 1: "Wordfolio is being used by" and the user's name

    // Geometry and state from the settings (start-up), and the matching writes at exit.
    void placeFromSettings();
    // The Plug-Ins menu from the settings (once, at start-up): an entry "mnuPlugIn_<n>" per
    // plug-in, and the menu shown only when there is one.
    void LoadPlugIns();
    void showAsStored();

    // Tile the child windows in horizontal bands (one above the other) or vertical ones (side by
    // side); line up the minimised ones.
    void tile(Qt::Orientation bands);
    void cascade();
    void arrangeIcons();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createToolbars();
    void createStatusBar();
    void routeCommands();
    frmDictionary *dictionaryForCommand() const;
    void rebuildWindowMenu();
    void showWordCount();
    QAction *addEntry(QMenu *menu, MenuEntry entry, const QList<QKeySequence> &shortcuts = {});
    QMenu *addMenu(Menu menu, bool inMenuBar);
    void writeSettingsAtExit();

    QMdiArea *m_mdi = nullptr;
    std::array<QAction *, std::size_t(MenuEntry::Count)> m_entries = {};
    std::array<QMenu *, std::size_t(Menu::Count)> m_menus = {};
    std::array<QAction *, std::size_t(ToolbarButton::Count)> m_buttonActions = {};
    std::array<QAction *, 5> m_recentEntries = {};
    QAction *m_recentSeparator = nullptr;
    QToolBar *m_toolbars[2] = {nullptr, nullptr};
    QLabel *m_panels[3] = {nullptr, nullptr, nullptr};
    QLabel *m_wordCount = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_dueToday = nullptr;
    QList<QAction *> m_windowListActions;
    QList<PlugIn> m_plugIns;
    QString m_dialogFileName;
    QString m_nextDialogStart;
    int m_windowState = 2;
    KeptFocus m_focusWhileDisabled;
    // The stored place as start-up moved it onto the screen; empty when it was fine.
    std::optional<QRect> m_correctedPlace;
};

// The main window of the run (nullptr before it exists).
frmMain *MainWindow();
