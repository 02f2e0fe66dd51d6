#pragma once

#include "language/LanguageAware.h"

#include <QHash>
#include <QMainWindow>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class frmDictionary;

// The program's frame window: menus, two toolbars, the three-panel status bar, and the client
// area holding the dictionary windows. Menu entries and toolbar buttons are QActions whose
// objectNames are the entry names (mnuSaveDictionary) and, for buttons, "Toolbar_<t>_<key>".
class frmMain : public QMainWindow, public LanguageAware
{
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    void SetAPL() override;
    void EnableDocumentCommands(bool enabled);
    void EnableMainWindow(bool enabled);

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // Button number (1-based, separators counted) of toolbar 0 or 1; nullptr for a separator.
    QAction *toolbarButton(int toolbar, int number) const;
    QToolBar *toolbar(int index) const;

    QMdiArea *mdiArea() const { return m_mdi; }
    frmDictionary *activeDictionary() const;
    QList<frmDictionary *> dictionaries() const;

    // Status bar panels 1 to 3.
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    void showUserName(); // panel 1: "Wordfolio is being used by" and the user's name

    // The one common file dialog: it remembers the last chosen file name between uses.
    QString chooseFileToOpen(const QString &filter);
    QString chooseFileToSave(const QString &filter);

    // Geometry and state from the settings (start-up), and the matching writes at exit.
    void placeFromSettings();
    void showAsStored();

    // Tile the child windows in horizontal bands (one above the other) or vertical ones (side by
    // side); line up the minimised ones.
    void tile(Qt::Orientation bands);
    void arrangeIcons();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createToolbars();
    void createStatusBar();
    void routeCommands();
    void rebuildWindowMenu();
    QAction *addEntry(QMenu *menu, const QString &name, const QKeySequence &shortcut = {});
    void writeSettingsAtExit();

    QMdiArea *m_mdi = nullptr;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QList<QAction *> m_buttons[2]; // index = number - 1; nullptr marks a separator
    QToolBar *m_toolbars[2] = {nullptr, nullptr};
    QLabel *m_panels[3] = {nullptr, nullptr, nullptr};
    QList<QAction *> m_windowListActions;
    QString m_dialogFileName;
    int m_windowState = 2;
};

// The main window of the run (nullptr before it exists).
frmMain *MainWindow();
