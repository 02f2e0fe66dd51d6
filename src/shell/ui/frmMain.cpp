// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/frmMain.h"

#include "document/AppState.h"
#include "document/DictionaryModel.h"
#include "document/DocumentSlots.h"
#include "document/ui/DictionaryFiles.h"
#include "document/ui/DocumentCommands.h"
#include "document/ui/EntryCommands.h"
#include "document/ui/frmDictionary.h"
#include "document/ui/KeptFocus.h"
#include "document/ui/LanguageCommands.h"
#include "document/ui/WordListFiles.h"
#include "texts/Mnemonics.h"
#include "texts/TextTables.h"
#include "platform/Settings.h"
#include "platform/WindowPlacement.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolbarIcons.h"
#include "platform/ui/Twips.h"
#include "desktop/ui/Help.h"
#include "shell/ui/RecentFiles.h"
#include "symbols/SymbolTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace {

frmMain *g_mainWindow = nullptr;

template<typename E>
constexpr std::size_t at(E value)
{
    return std::size_t(value);
}

struct MenuInfo {
    Menu menu;
    const char *name;
    QString MenuTextsRecord::*caption; // nullptr: a fixed title
};

const MenuInfo kMenus[] = {
    {Menu::File, "mnuFile", &MenuTextsRecord::mnuFile},
    {Menu::Edit, "mnuEdit", &MenuTextsRecord::mnuEdit},
    {Menu::View, "mnuView", &MenuTextsRecord::mnuView},
    {Menu::Dictionary, "mnuDictionary", &MenuTextsRecord::mnuDictionary},
    {Menu::PlugIns, "mnuPlugIns", nullptr},
    {Menu::Window, "mnuWindow", &MenuTextsRecord::mnuWindow},
    {Menu::Help, "mnuHelp", &MenuTextsRecord::mnuHelp},
    {Menu::Symbols, "mnuSymbols", nullptr},
    {Menu::Column, "mnuColumn", nullptr},
};

struct EntryInfo {
    MenuEntry entry;
    const char *name;
    QString MenuTextsRecord::*caption;
};

const EntryInfo kEntries[] = {
    {MenuEntry::NewDictionary, "mnuNewDictionary", &MenuTextsRecord::mnuNewDictionary},
    {MenuEntry::OpenDictionary, "mnuOpenDictionary", &MenuTextsRecord::mnuOpenDictionary},
    {MenuEntry::CloseDictionary, "mnuCloseDictionary", &MenuTextsRecord::mnuCloseDictionary},
    {MenuEntry::DeleteDictionary, "mnuDeleteDictionary", &MenuTextsRecord::mnuDeleteDictionary},
    {MenuEntry::SaveDictionary, "mnuSaveDictionary", &MenuTextsRecord::mnuSaveDictionary},
    {MenuEntry::SaveDictionaryAs, "mnuSaveDictionaryAs", &MenuTextsRecord::mnuSaveDictionaryAs},
    {MenuEntry::ImportDictionary, "mnuImportDictionary", &MenuTextsRecord::mnuImportDictionary},
    {MenuEntry::ExportDictionary, "mnuExportDictionary", &MenuTextsRecord::mnuExportDictionary},
    {MenuEntry::Print, "mnuPrint", &MenuTextsRecord::mnuPrint},
    {MenuEntry::PrintPreview, "mnuPrintPreview", &MenuTextsRecord::mnuPrintPreview},
    {MenuEntry::Properties, "mnuProperties", &MenuTextsRecord::mnuProperties},
    {MenuEntry::Exit, "mnuExit", &MenuTextsRecord::mnuExit},
    {MenuEntry::Undo, "mnuUndo", &MenuTextsRecord::mnuUndo},
    {MenuEntry::Redo, "mnuRedo", &MenuTextsRecord::mnuRedo},
    {MenuEntry::Cut, "mnuCut", &MenuTextsRecord::mnuCut},
    {MenuEntry::Copy, "mnuCopy", &MenuTextsRecord::mnuCopy},
    {MenuEntry::CopySpecial, "mnuCopySpecial", &MenuTextsRecord::mnuCopySpecial},
    {MenuEntry::Paste, "mnuPaste", &MenuTextsRecord::mnuPaste},
    {MenuEntry::Delete, "mnuDelete", &MenuTextsRecord::mnuDelete},
    {MenuEntry::SelectAll, "mnuSelectAll", &MenuTextsRecord::mnuSelectAll},
    {MenuEntry::Find, "mnuFind", &MenuTextsRecord::mnuFind},
    {MenuEntry::FindNext, "mnuFindNext", &MenuTextsRecord::mnuFindNext},
    {MenuEntry::Toolbars, "mnuToolbars", &MenuTextsRecord::mnuToolbars},
    {MenuEntry::Options, "mnuOptions", &MenuTextsRecord::mnuOptions},
    {MenuEntry::AddLanguageMenu, "mnuAddLanguageMenu", &MenuTextsRecord::mnuAddLanguageMenu},
    {MenuEntry::Test, "mnuTest", &MenuTextsRecord::mnuTest},
    {MenuEntry::Learn, "mnuLearn", &MenuTextsRecord::mnuLearn},
    {MenuEntry::Statistics, "mnuStatistics", &MenuTextsRecord::mnuStatistics},
    {MenuEntry::ExportHistory, "mnuExportHistory", &MenuTextsRecord::mnuExportHistory},
    {MenuEntry::ForgetHistory, "mnuForgetHistory", &MenuTextsRecord::mnuForgetHistory},
    {MenuEntry::TileHorizantally, "mnuTileHorizantally", &MenuTextsRecord::mnuTileHorizantally},
    {MenuEntry::TileVertically, "mnuTileVertically", &MenuTextsRecord::mnuTileVertically},
    {MenuEntry::Cascade, "mnuCascade", &MenuTextsRecord::mnuCascade},
    {MenuEntry::ArrangeIcons, "mnuArrangeIcons", &MenuTextsRecord::mnuArrangeIcons},
    {MenuEntry::HelpTopics, "mnuHelpTopics", &MenuTextsRecord::mnuHelpTopics},
    {MenuEntry::Tour, "mnuTour", &MenuTextsRecord::mnuTour},
    {MenuEntry::Tips, "mnuTips", &MenuTextsRecord::mnuTips},
    {MenuEntry::About, "mnuAbout", &MenuTextsRecord::mnuAbout},
    {MenuEntry::EditSymbols, "mnuEditSymbols", &MenuTextsRecord::mnuEditSymbols},
    {MenuEntry::AddLanguage, "mnuAddLanguage", &MenuTextsRecord::mnuAddLanguage},
    {MenuEntry::RenameLanguage, "mnuRenameLanguage", &MenuTextsRecord::mnuRenameLanguage},
    {MenuEntry::DeleteLanguage, "mnuDeleteLanguage", &MenuTextsRecord::mnuDeleteLanguage},
    {MenuEntry::SortAZ, "mnuSortAZ", &MenuTextsRecord::mnuSortAZ},
    {MenuEntry::SortZA, "mnuSortZA", &MenuTextsRecord::mnuSortZA},
};
static_assert(std::size(kEntries) == at(MenuEntry::Count), "every menu entry has its row");

// Toolbar buttons by position (numbered from 1, separators counted) with their tooltips. This is
// the only place that knows the positions.
struct ButtonInfo {
    ToolbarButton button;
    int toolbar;
    int number;
    const char *key;
    QString MainTextsRecord::*tip;
};

const ButtonInfo kButtons[] = {
    {ToolbarButton::New, 0, 2, "New", &MainTextsRecord::tipNew},
    {ToolbarButton::Open, 0, 3, "Open", &MainTextsRecord::tipOpen},
    {ToolbarButton::Save, 0, 4, "Save", &MainTextsRecord::tipSave},
    {ToolbarButton::Print, 0, 6, "Print", &MainTextsRecord::tipPrint},
    {ToolbarButton::Test, 0, 8, "Test", &MainTextsRecord::tipTest},
    {ToolbarButton::Learn, 0, 9, "Learn", &MainTextsRecord::tipLearn},
    {ToolbarButton::Options, 0, 11, "Options", &MainTextsRecord::tipOptions},
    {ToolbarButton::Help, 0, 13, "Help", &MainTextsRecord::tipHelp},
    {ToolbarButton::AddLanguage, 1, 2, "AddLanguage", &MainTextsRecord::tipAddLanguage},
    {ToolbarButton::Cut, 1, 4, "Cut", &MainTextsRecord::tipCut},
    {ToolbarButton::Copy, 1, 5, "Copy", &MainTextsRecord::tipCopy},
    {ToolbarButton::Paste, 1, 6, "Paste", &MainTextsRecord::tipPaste},
    {ToolbarButton::Find, 1, 8, "Find", &MainTextsRecord::tipFind},
    {ToolbarButton::Delete, 1, 10, "Delete", &MainTextsRecord::tipDelete},
    {ToolbarButton::Undo, 1, 12, "Undo", &MainTextsRecord::tipUndo},
    {ToolbarButton::Symbols, 1, 14, "Symbols", &MainTextsRecord::tipSymbols},
};
static_assert(std::size(kButtons) == at(ToolbarButton::Count), "every toolbar button has its row");
constexpr int kButtonPositions[2] = {13, 14};

// The commands that need an open dictionary: enabled, and their menus shown, while one is open.
const MenuEntry kDocumentEntries[] = {
    MenuEntry::SaveDictionary, MenuEntry::SaveDictionaryAs, MenuEntry::CloseDictionary, MenuEntry::DeleteDictionary,
    MenuEntry::ImportDictionary, MenuEntry::ExportDictionary, MenuEntry::Print, MenuEntry::PrintPreview,
    MenuEntry::Properties,
    MenuEntry::Statistics, MenuEntry::ExportHistory, MenuEntry::ForgetHistory,
};
const Menu kDocumentMenus[] = {Menu::Edit, Menu::Dictionary, Menu::Window};
const ToolbarButton kDocumentButtons[] = {
    ToolbarButton::Save, ToolbarButton::Print, ToolbarButton::Test, ToolbarButton::Learn, ToolbarButton::AddLanguage,
    ToolbarButton::Cut, ToolbarButton::Copy, ToolbarButton::Paste, ToolbarButton::Find,
    ToolbarButton::Delete, ToolbarButton::Undo, ToolbarButton::Symbols,
};

// Where each editing state goes: a menu entry, a toolbar button, or both.
struct EditStateTarget {
    bool EditCommandStates::*state;
    std::optional<MenuEntry> entry;
    std::optional<ToolbarButton> button;
};

const EditStateTarget kEditStateTargets[] = {
    {&EditCommandStates::test, MenuEntry::Test, ToolbarButton::Test},
    {&EditCommandStates::test, MenuEntry::Learn, ToolbarButton::Learn},
    {&EditCommandStates::find, MenuEntry::Find, ToolbarButton::Find},
    {&EditCommandStates::find, MenuEntry::FindNext, std::nullopt},
    {&EditCommandStates::selectAll, MenuEntry::SelectAll, std::nullopt},
    {&EditCommandStates::undo, MenuEntry::Undo, ToolbarButton::Undo},
    {&EditCommandStates::redo, MenuEntry::Redo, std::nullopt},
    {&EditCommandStates::deleteEntries, MenuEntry::Delete, ToolbarButton::Delete},
    {&EditCommandStates::copySpecial, MenuEntry::CopySpecial, std::nullopt},
    {&EditCommandStates::cut, MenuEntry::Cut, ToolbarButton::Cut},
    {&EditCommandStates::copy, MenuEntry::Copy, ToolbarButton::Copy},
    {&EditCommandStates::addLanguage, MenuEntry::AddLanguage, ToolbarButton::AddLanguage},
    {&EditCommandStates::symbols, std::nullopt, ToolbarButton::Symbols},
};

const std::pair<bool ColumnCommandStates::*, MenuEntry> kColumnStateTargets[] = {
    {&ColumnCommandStates::addLanguage, MenuEntry::AddLanguage},
    {&ColumnCommandStates::renameLanguage, MenuEntry::RenameLanguage},
    {&ColumnCommandStates::deleteLanguage, MenuEntry::DeleteLanguage},
    {&ColumnCommandStates::sortAZ, MenuEntry::SortAZ},
    {&ColumnCommandStates::sortZA, MenuEntry::SortZA},
};

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

frmMain *MainWindow()
{
    return g_mainWindow;
}

frmMain::frmMain()
{
    g_mainWindow = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Wordfolio"));
    setWindowIcon(ToolbarIcons::forKey(QStringLiteral("Test")));
    resize(Twips::toPixels(9270), Twips::toPixels(7080));

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        if (auto *dictionary = qobject_cast<frmDictionary *>(sub))
            dictionary->SetActivation();
        showWordCount();
    });

    createMenus();
    createToolbars();
    createStatusBar();
    routeCommands();
    EnableDocumentCommands(false);
    SetAPL();
}

frmMain::~frmMain()
{
    // The area closes its windows as the base class destroys it, and tells of the last active
    // one going: no handler of this window, by then no longer a frmMain, may hear it.
    disconnect(m_mdi, nullptr, this, nullptr);
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

QMenu *frmMain::addMenu(Menu which, bool inMenuBar)
{
    auto *m = new QMenu(this);
    const QString menuName = name(kMenus[at(which)].name);
    m->setObjectName(menuName);
    m->menuAction()->setObjectName(menuName);
    if (inMenuBar)
        menuBar()->addMenu(m);
    m_menus[at(which)] = m;
    return m;
}

QAction *frmMain::addEntry(QMenu *menu, MenuEntry which, const QList<QKeySequence> &shortcuts)
{
    auto *entry = new QAction(this);
    entry->setObjectName(name(kEntries[at(which)].name));
    if (!shortcuts.isEmpty()) {
        // The first is the one the menu shows.
        entry->setShortcuts(shortcuts);
        // Entry boxes leave these keys to the window (see WordBox), so the commands get them.
        entry->setShortcutContext(Qt::WindowShortcut);
    }
    if (menu)
        menu->addAction(entry);
    m_entries[at(which)] = entry;
    return entry;
}

void frmMain::createMenus()
{
    QMenu *file = addMenu(Menu::File, true);
    addEntry(file, MenuEntry::NewDictionary, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    addEntry(file, MenuEntry::OpenDictionary, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    file->addSeparator();
    addEntry(file, MenuEntry::CloseDictionary, {QKeySequence(Qt::CTRL | Qt::Key_W)});
    addEntry(file, MenuEntry::DeleteDictionary);
    file->addSeparator();
    addEntry(file, MenuEntry::SaveDictionary, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    addEntry(file, MenuEntry::SaveDictionaryAs,
             {QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    addEntry(file, MenuEntry::ImportDictionary);
    addEntry(file, MenuEntry::ExportDictionary);
    file->addSeparator();
    addEntry(file, MenuEntry::Print, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    addEntry(file, MenuEntry::PrintPreview);
    file->addSeparator();
    addEntry(file, MenuEntry::Properties);
    m_recentSeparator = file->addSeparator();
    m_recentSeparator->setObjectName(QStringLiteral("mnuBar2"));
    m_recentSeparator->setVisible(false);
    for (int i = 0; i < int(m_recentEntries.size()); ++i) {
        auto *entry = new QAction(this);
        entry->setObjectName(QStringLiteral("mnuRecentFiles_%1").arg(i));
        entry->setVisible(false);
        file->addAction(entry);
        m_recentEntries[i] = entry;
    }
    file->addSeparator();
    addEntry(file, MenuEntry::Exit, {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QMenu *edit = addMenu(Menu::Edit, true);
    addEntry(edit, MenuEntry::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    addEntry(edit, MenuEntry::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    addEntry(edit, MenuEntry::Cut, {QKeySequence(Qt::CTRL | Qt::Key_X)});
    addEntry(edit, MenuEntry::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)});
    addEntry(edit, MenuEntry::CopySpecial);
    addEntry(edit, MenuEntry::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)});
    edit->addSeparator();
    addEntry(edit, MenuEntry::Delete, {QKeySequence(Qt::Key_Delete)});
    addEntry(edit, MenuEntry::SelectAll, {QKeySequence(Qt::CTRL | Qt::Key_A)});
    edit->addSeparator();
    addEntry(edit, MenuEntry::Find, {QKeySequence(Qt::CTRL | Qt::Key_F)});
    // F3 repeats the search from the frame and from the find dialog alike.
    addEntry(edit, MenuEntry::FindNext, {QKeySequence(Qt::Key_F3)})->setShortcutContext(Qt::ApplicationShortcut);

    QMenu *view = addMenu(Menu::View, true);
    addEntry(view, MenuEntry::Toolbars);
    view->addSeparator();
    addEntry(view, MenuEntry::Options);

    QMenu *dictionary = addMenu(Menu::Dictionary, true);
    addEntry(dictionary, MenuEntry::AddLanguageMenu);
    dictionary->addSeparator();
    addEntry(dictionary, MenuEntry::Test, {QKeySequence(Qt::CTRL | Qt::Key_T)});
    addEntry(dictionary, MenuEntry::Learn, {QKeySequence(Qt::CTRL | Qt::Key_R)});
    addEntry(dictionary, MenuEntry::Statistics);
    dictionary->addSeparator();
    addEntry(dictionary, MenuEntry::ExportHistory);
    addEntry(dictionary, MenuEntry::ForgetHistory);

    QMenu *plugIns = addMenu(Menu::PlugIns, true);
    plugIns->setTitle(QStringLiteral("&Plug-Ins"));

    QMenu *window = addMenu(Menu::Window, true);
    addEntry(window, MenuEntry::TileHorizantally);
    addEntry(window, MenuEntry::TileVertically);
    addEntry(window, MenuEntry::Cascade);
    addEntry(window, MenuEntry::ArrangeIcons);

    QMenu *help = addMenu(Menu::Help, true);
    addEntry(help, MenuEntry::HelpTopics, {QKeySequence(Qt::Key_F1)});
    addEntry(help, MenuEntry::Tour);
    addEntry(help, MenuEntry::Tips);
    help->addSeparator();
    addEntry(help, MenuEntry::About);

    // Pop-up menus, never in the menu bar.
    QMenu *symbols = addMenu(Menu::Symbols, false);
    symbols->addSeparator();
    addEntry(symbols, MenuEntry::EditSymbols);
    QMenu *column = addMenu(Menu::Column, false);
    addEntry(column, MenuEntry::AddLanguage);
    addEntry(column, MenuEntry::RenameLanguage);
    addEntry(column, MenuEntry::DeleteLanguage);
    column->addSeparator();
    addEntry(column, MenuEntry::SortAZ);
    addEntry(column, MenuEntry::SortZA);

    for (Menu hidden : {Menu::PlugIns, Menu::Symbols, Menu::Column})
        menu(hidden)->menuAction()->setVisible(false);

    // The shortcuts must work while the menus are hidden too, so the window carries every entry.
    for (QMenu *m : m_menus)
        addAction(m->menuAction());
    for (QAction *entry : m_entries)
        addAction(entry);
    for (QAction *entry : m_recentEntries)
        addAction(entry);
    addAction(m_recentSeparator);

    connect(file, &QMenu::aboutToShow, this, [this] {
        action(MenuEntry::DeleteDictionary)
            ->setEnabled(Documents().OpenCount() != 0 && !Documents().active().path.isEmpty());
    });
    // Paste is there while the clipboard holds text, also for its shortcut with the menu closed.
    const auto followClipboard = [this] { action(MenuEntry::Paste)->setEnabled(!Clipboard::text().isEmpty()); };
    connect(edit, &QMenu::aboutToShow, this, followClipboard);
    Clipboard::whenChanged(this, followClipboard);
    followClipboard();
    connect(window, &QMenu::aboutToShow, this, &frmMain::rebuildWindowMenu);
}

void frmMain::createToolbars()
{
    QList<QAction *> positions[2];
    for (int t = 0; t < 2; ++t) {
        auto *bar = new QToolBar(this);
        bar->setObjectName(QStringLiteral("Toolbar_%1").arg(t));
        bar->setMovable(false);
        bar->setIconSize(QSize(22, 22));
        addToolBar(Qt::TopToolBarArea, bar);
        if (t == 0)
            addToolBarBreak(Qt::TopToolBarArea);
        m_toolbars[t] = bar;
        positions[t] = QList<QAction *>(kButtonPositions[t], nullptr);
    }
    for (const ButtonInfo &b : kButtons) {
        QToolBar *bar = m_toolbars[b.toolbar];
        // Separators stand between groups; the leading one of each toolbar is not drawn.
        if (b.number > 2 && !positions[b.toolbar][b.number - 2])
            bar->addSeparator();
        QAction *button = bar->addAction(ToolbarIcons::forKey(name(b.key)), QString());
        button->setObjectName(QStringLiteral("Toolbar_%1_%2").arg(b.toolbar).arg(name(b.key)));
        positions[b.toolbar][b.number - 1] = button;
        m_buttonActions[at(b.button)] = button;
    }
    for (int t = 0; t < 2; ++t)
        m_toolbars[t]->setVisible(true);
}

namespace {
constexpr int PanelWidths[3] = {5000, 1440, 2000}; // twips
}

void frmMain::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel_%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setFixedWidth(Twips::toPixels(PanelWidths[i]));
        panel->setContentsMargins(4, 0, 4, 0);
        bar->addWidget(panel);
        m_panels[i] = panel;
    }
    // Progress of a command that leaves the dictionary window as it is, after its status word.
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("pbStatusBar"));
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(Twips::toPixels(2000));
    m_progress->setMaximumHeight(m_panels[1]->sizeHint().height() + 4);
    m_progress->hide();
    bar->insertWidget(2, m_progress);
    m_dueToday = new QLabel(bar);
    m_dueToday->setObjectName(QStringLiteral("lblDueToday"));
    m_dueToday->setFrameShape(QFrame::StyledPanel);
    m_dueToday->setFrameShadow(QFrame::Sunken);
    m_dueToday->setContentsMargins(4, 0, 4, 0);
    m_dueToday->hide();
    bar->addPermanentWidget(m_dueToday);
    m_wordCount = new QLabel(bar);
    m_wordCount->setObjectName(QStringLiteral("lblWordCount"));
    m_wordCount->setContentsMargins(4, 0, 4, 0);
    bar->addPermanentWidget(m_wordCount);
}

namespace {

// A count with its thousands set apart by a blank: "10 000".
QString grouped(int number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0 && digits.at(at - 1).isDigit(); at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

} // namespace

void frmMain::showWordCount()
{
    m_wordCount->setText(wordCountText());
}

QString frmMain::wordCountText() const
{
    const frmDictionary *window = activeDictionary();
    if (!window)
        return {};
    const int count = window->model()->entryCount();
    const MainTextsRecord &texts = MainTexts::active();
    return grouped(count) + QLatin1Char(' ') + (count == 1 ? texts.wordCountOne : texts.wordCountMany);
}

void frmMain::setDueText(const QString &text)
{
    m_dueToday->setText(text);
    m_dueToday->setAccessibleName(text);
    m_dueToday->setVisible(!text.isEmpty());
}

QString frmMain::dueText() const
{
    return m_dueToday->text();
}

void frmMain::routeCommands()
{
    // A document command runs on the active dictionary window, found once here; without one it
    // does nothing.
    auto onActive = [this](void (*routine)(frmDictionary &)) {
        return [this, routine] {
            if (frmDictionary *window = dictionaryForCommand())
                routine(*window);
        };
    };

    onTriggered(MenuEntry::NewDictionary, [this] { NewDictionaryCommand(*this); });
    onTriggered(MenuEntry::OpenDictionary, [this] { OpenDictionary(*this); });
    onTriggered(MenuEntry::CloseDictionary, onActive(CloseDictionaryCommand));
    onTriggered(MenuEntry::DeleteDictionary, onActive(DeleteDictionaryCommand));
    onTriggered(MenuEntry::SaveDictionary, onActive(SaveDictionary));
    onTriggered(MenuEntry::SaveDictionaryAs, onActive(SaveDictionaryAs));
    onTriggered(MenuEntry::ImportDictionary, onActive(ImportDictionary));
    onTriggered(MenuEntry::ExportDictionary, onActive(ExportDictionary));
    onTriggered(MenuEntry::Exit, [this] { close(); });
    // Arranging the windows takes a maximised window back to normal, which hands the focus to
    // the first control that takes it; the box being typed in gets it back.
    auto arranging = [this](auto arrange) {
        return [this, arrange] {
            const KeptFocus kept = KeptFocus::of(activeDictionary());
            arrange();
            kept.restore();
        };
    };
    onTriggered(MenuEntry::TileHorizantally, arranging([this] { tile(Qt::Horizontal); }));
    onTriggered(MenuEntry::TileVertically, arranging([this] { tile(Qt::Vertical); }));
    onTriggered(MenuEntry::Cascade, arranging([this] { cascade(); }));
    onTriggered(MenuEntry::ArrangeIcons, arranging([this] { arrangeIcons(); }));
    onTriggered(MenuEntry::Tour, [] { StartTour(); });
    onTriggered(MenuEntry::Undo, onActive(UndoLastChange));
    onTriggered(MenuEntry::Redo, onActive(RedoLastChange));
    onTriggered(MenuEntry::Cut, onActive(CutSelection));
    onTriggered(MenuEntry::Copy, onActive(CopyWords));
    onTriggered(MenuEntry::CopySpecial, onActive(CopyWordsAsText));
    onTriggered(MenuEntry::Paste, onActive(PasteWords));
    onTriggered(MenuEntry::Delete, onActive(DeleteSelectedEntries));
    onTriggered(MenuEntry::SelectAll, onActive(SelectAllEntries));
    onTriggered(MenuEntry::AddLanguageMenu, onActive(AddLanguageAtEnd));
    onTriggered(MenuEntry::AddLanguage, onActive(AddLanguage));
    onTriggered(MenuEntry::RenameLanguage, onActive(RenameLanguage));
    onTriggered(MenuEntry::DeleteLanguage, onActive(DeleteLanguage));
    onTriggered(MenuEntry::SortAZ, onActive([](frmDictionary &window) { SortByColumn(window, true); }));
    onTriggered(MenuEntry::SortZA, onActive([](frmDictionary &window) { SortByColumn(window, false); }));

    onTriggered(ToolbarButton::New, [this] { NewDictionaryCommand(*this); });
    onTriggered(ToolbarButton::Open, [this] { OpenDictionary(*this); });
    onTriggered(ToolbarButton::Save, onActive(SaveDictionary));
    onTriggered(ToolbarButton::AddLanguage, onActive(AddLanguageAtEnd));
    onTriggered(ToolbarButton::Cut, onActive(CutSelection));
    onTriggered(ToolbarButton::Copy, onActive(CopyWords));
    onTriggered(ToolbarButton::Paste, onActive(PasteWords));
    onTriggered(ToolbarButton::Delete, onActive(DeleteSelectedEntries));
    onTriggered(ToolbarButton::Undo, onActive(UndoLastChange));
}

frmDictionary *frmMain::dictionaryForCommand() const
{
    frmDictionary *window = activeDictionary();
    if (window && window->slot() != Documents().ActiveSlot) {
        // Activation keeps the two in step; should they ever differ, the window the user sees
        // is the one acted on.
        qWarning("active dictionary window %d and active slot %d differ", window->slot(), Documents().ActiveSlot);
        Documents().ActiveSlot = window->slot();
    }
    return window;
}

void frmMain::SetAPL()
{
    const MenuTextsRecord &menuTexts = MenuTexts::active();
    for (const MenuInfo &m : kMenus) {
        if (m.caption)
            menu(m.menu)->setTitle(menuTexts.*m.caption);
    }
    for (const EntryInfo &e : kEntries)
        action(e.entry)->setText(menuTexts.*e.caption);
    const MainTextsRecord &mainTexts = MainTexts::active();
    for (const ButtonInfo &b : kButtons) {
        QAction *entry = button(b.button);
        entry->setText(mainTexts.*b.tip);
        entry->setToolTip(mainTexts.*b.tip);
    }
    showUserName();
    setPanelText(3, mainTexts.helpHint);
    showWordCount();
}

void frmMain::showUserName()
{
    setPanelText(1, MainTexts::active().usedBy + QLatin1Char(' ') + App().UserName);
}

void frmMain::applyEditCommandStates(const EditCommandStates &states)
{
    for (const EditStateTarget &target : kEditStateTargets) {
        const bool enabled = states.*target.state;
        if (target.entry)
            action(*target.entry)->setEnabled(enabled);
        if (target.button)
            button(*target.button)->setEnabled(enabled);
    }
}

void frmMain::applyColumnCommandStates(const ColumnCommandStates &states)
{
    for (const auto &[state, entry] : kColumnStateTargets)
        action(entry)->setEnabled(states.*state);
}

void frmMain::popUpMenu(PopupMenu which, const QPoint &globalPosition)
{
    switch (which) {
    case PopupMenu::Edit:
        return menu(Menu::Edit)->popup(globalPosition);
    case PopupMenu::Column:
        return menu(Menu::Column)->popup(globalPosition);
    case PopupMenu::Symbols:
        return menu(Menu::Symbols)->popup(globalPosition);
    }
}

void frmMain::EnableDocumentCommands(bool enabled)
{
    for (MenuEntry entry : kDocumentEntries)
        action(entry)->setEnabled(enabled);
    for (Menu m : kDocumentMenus)
        menu(m)->menuAction()->setVisible(enabled);
    for (ToolbarButton b : kDocumentButtons)
        button(b)->setEnabled(enabled);
}

void frmMain::LoadPlugIns()
{
    m_plugIns = ReadPlugIns();
    QMenu *plugIns = menu(Menu::PlugIns);
    for (qsizetype n = 0; n < m_plugIns.size(); ++n) {
        // The name as written, an ampersand in it too ("Tom & Jerry"); its first letter is the key.
        auto *entry = new QAction(QLatin1Char('&') + Mnemonics::escaped(m_plugIns[n].name), this);
        entry->setObjectName(QStringLiteral("mnuPlugIn_%1").arg(n));
        plugIns->addAction(entry);
        addAction(entry);
        connect(entry, &QAction::triggered, this, [this, n] {
            const PlugIn &plugIn = m_plugIns[n];
            if (!StartPlugIn(plugIn.commandLine)) {
                // The plug-in's name under the message, so the user knows which one to reinstall.
                MessageBox::show(MessageTexts::active().plugInNotFound + QStringLiteral("\r\n\r\n") + plugIn.name,
                                 QString(), MessageBox::Icon::Information, MessageBox::Buttons::Ok, this);
            }
        });
    }
    plugIns->menuAction()->setVisible(!m_plugIns.isEmpty());
}

void frmMain::addColumnCommands(QMenu *target)
{
    target->addSeparator();
    target->addActions(menu(Menu::Column)->actions());
}

void frmMain::EnableMainWindow(bool enabled)
{
    // A disabled window drops the keyboard focus; it goes back where it was when enabled.
    if (!enabled && isEnabled())
        m_focusWhileDisabled = KeptFocus::of(this);
    for (Menu m : {Menu::File, Menu::Edit, Menu::View, Menu::Dictionary, Menu::PlugIns, Menu::Window, Menu::Help})
        menu(m)->menuAction()->setEnabled(enabled);
    setEnabled(enabled);
    if (enabled && !QApplication::focusWidget())
        m_focusWhileDisabled.restore();
}

QAction *frmMain::action(MenuEntry entry) const
{
    return m_entries[at(entry)];
}

QAction *frmMain::button(ToolbarButton b) const
{
    return m_buttonActions[at(b)];
}

QMenu *frmMain::menu(Menu m) const
{
    return m_menus[at(m)];
}

QAction *frmMain::recentFileEntry(int index) const
{
    return index >= 0 && index < int(m_recentEntries.size()) ? m_recentEntries[index] : nullptr;
}

QAction *frmMain::toolbarButton(int t, int number) const
{
    for (const ButtonInfo &b : kButtons) {
        if (b.toolbar == t && b.number == number)
            return button(b.button);
    }
    return nullptr;
}

QToolBar *frmMain::toolbar(int index) const
{
    return (index == 0 || index == 1) ? m_toolbars[index] : nullptr;
}

frmDictionary *frmMain::activeDictionary() const
{
    // The current sub-window stays the active one while another program has the focus.
    return qobject_cast<frmDictionary *>(m_mdi->currentSubWindow());
}

QList<frmDictionary *> frmMain::dictionaries() const
{
    QList<frmDictionary *> list;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *dictionary = qobject_cast<frmDictionary *>(sub))
            list.append(dictionary);
    }
    return list;
}

void frmMain::setPanelText(int panel, const QString &text)
{
    if (panel < 1 || panel > 3)
        return;
    QLabel *label = m_panels[panel - 1];
    label->setText(text);
    // The design widths fit the English texts in MS Sans Serif; a longer text widens its panel.
    label->setFixedWidth(std::max(Twips::toPixels(PanelWidths[panel - 1]), label->sizeHint().width()));
}

QString frmMain::panelText(int panel) const
{
    return (panel >= 1 && panel <= 3) ? m_panels[panel - 1]->text() : QString();
}

namespace {

// Where the file dialogs start. DefaultDir holds the path chosen last: the dialog opens in its
// folder, proposing the name the dialog was last given (or DefaultDir's own). A folder (the
// working folder before any choice) is taken as it is; a folder that is gone gives way to the
// home folder.
QString dialogStart(const QString &defaultDir, const QString &name)
{
    const QFileInfo stored(defaultDir.isEmpty() ? QDir::homePath() : defaultDir);
    if (stored.isDir())
        return QDir(stored.filePath()).filePath(name);
    const QDir folder = stored.absoluteDir();
    return (folder.exists() ? folder : QDir::home()).filePath(name.isEmpty() ? stored.fileName() : name);
}

} // namespace

QString frmMain::chooseFile(FileChoice choice, const QString &filter)
{
    // A dialog that closes gives the keyboard back to the window and the box it came from,
    // rather than to whichever dictionary the frame would raise.
    const QPointer<QMdiSubWindow> active = m_mdi->activeSubWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QString start = m_nextDialogStart.isEmpty() ? dialogStart(App().DefaultDir, m_dialogFileName)
                                                      : std::exchange(m_nextDialogStart, QString());
    const QString chosen = choice == FileChoice::Open ? FileDialog::getOpenFileName(this, QString(), start, filter)
                                                      : FileDialog::getSaveFileName(this, QString(), start, filter);
    if (!chosen.isEmpty())
        m_dialogFileName = QFileInfo(chosen).fileName();
    if (active && m_mdi->activeSubWindow() != active)
        m_mdi->setActiveSubWindow(active);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    return chosen;
}

void frmMain::addDictionaryWindow(frmDictionary *window)
{
    m_mdi->addSubWindow(window);
    // The window menu's own Close also answers Ctrl+W; the frame's Close command has that key,
    // and two holders of one key would leave it to neither.
    if (QMenu *system = window->systemMenu()) {
        const QKeySequence closeKey(Qt::CTRL | Qt::Key_W);
        for (QAction *entry : system->actions()) {
            QList<QKeySequence> keys = entry->shortcuts();
            if (keys.removeAll(closeKey) > 0)
                entry->setShortcuts(keys);
        }
    }
    window->showAsStored();
    m_mdi->setActiveSubWindow(window);
    // The count follows every change of the entries of the window shown.
    const auto follow = [this] { showWordCount(); };
    DictionaryModel *model = window->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(model, &QAbstractItemModel::modelReset, this, follow);
    showWordCount();
}

void frmMain::AddRecentFile(const QString &path)
{
    ::AddRecentFile(path);
}

void frmMain::ShowRecentFiles()
{
    ::ShowRecentFiles();
}

namespace {

// The smallest main window that still shows its menus, toolbars and some of its client area.
constexpr QSize kUsableMainSize(400, 300);

QList<QRect> availableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

void frmMain::placeFromSettings()
{
    const float top = Settings::Top.toSingle();
    const float left = Settings::Left.toSingle();
    const float height = Settings::Height.toSingle();
    const float width = Settings::Width.toSingle();
    m_windowState = Settings::WindowState.toInt16();
    // A stored place that would leave the window out of reach (a screen that is gone, a hand-made
    // value) is moved onto the screens; the place written at exit is then the corrected one.
    const QRect stored = WindowPlacement::fromTwips(left, top, width, height, Twips::logicalDpi());
    const QRect placed = WindowPlacement::onScreen(stored, availableScreenAreas(), kUsableMainSize);
    m_correctedPlace.reset();
    if (placed != stored)
        m_correctedPlace = placed;
    move(placed.topLeft());
    resize(placed.size());
}

void frmMain::showAsStored()
{
    switch (m_windowState) {
    case 0:
        showNormal();
        break;
    case 1:
        showMinimized();
        break;
    default:
        showMaximized();
        break;
    }
}


namespace {

// Child windows that take part in tiling: shown and not minimised.
QList<QMdiSubWindow *> tileable(QMdiArea *mdi)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    }
    std::reverse(windows.begin(), windows.end()); // the active window first
    return windows;
}

} // namespace

// Horizontal tiling stacks the windows one above the other in full width, vertical tiling
// puts them side by side in full height.
void frmMain::tile(Qt::Orientation bands)
{
    const QList<QMdiSubWindow *> windows = tileable(m_mdi);
    if (windows.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int n = int(windows.size());
    const int length = bands == Qt::Horizontal ? area.height() : area.width();
    for (int i = 0; i < n; ++i) {
        windows[i]->showNormal();
        const int start = length * i / n;
        const int end = length * (i + 1) / n;
        if (bands == Qt::Horizontal)
            windows[i]->setGeometry(0, start, area.width(), end - start);
        else
            windows[i]->setGeometry(start, 0, end - start, area.height());
    }
}

// Cascading overlaps the windows from the top left, each a title bar lower and to the right,
// the active one in front. They keep a usable size: the size a dictionary window opens with,
// as far as the client area allows.
void frmMain::cascade()
{
    QList<QMdiSubWindow *> windows = tileable(m_mdi);
    if (windows.isEmpty())
        return;
    std::reverse(windows.begin(), windows.end()); // the active window last, so it ends in front
    const QRect area = m_mdi->viewport()->rect();
    const int n = int(windows.size());
    const int step = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()), 16);
    const QSize usable = frmDictionary::usableMinimumSize().boundedTo(area.size());
    QSize size = frmDictionary::storedSize().boundedTo(area.size() - QSize(step, step) * (n - 1));
    size = size.expandedTo(usable);
    // Offsets that would push a window past the area start again at the top left.
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    const int places = std::max(room / step + 1, 1);
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = windows[i];
        sub->showNormal();
        const int offset = (i % places) * step;
        sub->setGeometry(offset, offset, size.width(), size.height());
        sub->raise();
    }
    m_mdi->setActiveSubWindow(windows.last());
}

void frmMain::arrangeIcons()
{
    const QRect area = m_mdi->viewport()->rect();
    int x = 0;
    int y = area.bottom();
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        sub->move(x, y - size.height() + 1);
        x += size.width();
    }
}

void frmMain::rebuildWindowMenu()
{
    QMenu *window = menu(Menu::Window);
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowListActions.append(window->addSeparator());
    int number = 0;
    for (QMdiSubWindow *sub : windows) {
        ++number;
        auto *dictionary = qobject_cast<frmDictionary *>(sub);
        const QString title = dictionary ? dictionary->caption() : sub->windowTitle();
        QAction *entry = window->addAction(QStringLiteral("&%1 %2").arg(number).arg(Mnemonics::escaped(title)));
        entry->setCheckable(true);
        entry->setChecked(sub == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        m_windowListActions.append(entry);
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The places of the dictionary windows and the exit's own settings go to the file in one
    // write.
    SettingsStore::Batch settings;
    // Every dictionary window asks about its own unsaved changes; one Cancel stops the exit,
    // and the windows closed before it stay closed.
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    writeSettingsAtExit();
    settings.commit(); // a failure is logged: there is no one left to tell
    event->accept();
    // End the run now; other windows (the find dialog) are not closed one by one.
    QCoreApplication::quit();
}

void frmMain::writeSettingsAtExit()
{
    // Each write goes on when the one before it failed.
    const Qt::WindowStates state = windowState();
    const bool minimised = state.testFlag(Qt::WindowMinimized);
    const bool maximised = state.testFlag(Qt::WindowMaximized) || state.testFlag(Qt::WindowFullScreen);
    // The normal place of a maximised window stays as stored, unless start-up had to move it
    // onto the screen.
    std::optional<QRect> place;
    if (!minimised && !maximised)
        place = QRect(x(), y(), width(), height());
    else if (m_correctedPlace)
        place = m_correctedPlace;
    if (place) {
        Settings::Top.writeNumber(Twips::fromPixels(place->y()));
        Settings::Left.writeNumber(Twips::fromPixels(place->x()));
        Settings::Height.writeNumber(Twips::fromPixels(place->height()));
        Settings::Width.writeNumber(Twips::fromPixels(place->width()));
    }
    if (!minimised)
        Settings::WindowState.writeNumber(maximised ? 2 : 0);
    Settings::DefaultDir.write(App().DefaultDir);
    SaveRecentFiles();
    const SymbolFileWrite symbols = SaveSymbols();
    if (!symbols.ok)
        qWarning().noquote() << "Wordfolio: the symbol file" << symbols.path << "could not be written -"
                             << symbols.errorString;
}
