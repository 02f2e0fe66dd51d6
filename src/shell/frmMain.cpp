#include "frmMain.h"

#include "Help.h"
#include "RecentFiles.h"
#include "Settings.h"
#include "ToolbarIcons.h"
#include "document/DictionaryFiles.h"
#include "document/DocumentCommands.h"
#include "document/DocumentSlots.h"
#include "document/EntryCommands.h"
#include "document/LanguageCommands.h"
#include "document/frmDictionary.h"
#include "language/TextTables.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/Twips.h"
#include "shell/AppState.h"
#include "symbols/SymbolTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

frmMain *g_mainWindow = nullptr;

// Menu entries and their captions, in the order SetAPL applies them.
struct Caption {
    const char *name;
    QString MenuTextsRecord::*text;
};

const Caption kCaptions[] = {
    {"mnuFile", &MenuTextsRecord::mnuFile},
    {"mnuNewDictionary", &MenuTextsRecord::mnuNewDictionary},
    {"mnuOpenDictionary", &MenuTextsRecord::mnuOpenDictionary},
    {"mnuCloseDictionary", &MenuTextsRecord::mnuCloseDictionary},
    {"mnuDeleteDictionary", &MenuTextsRecord::mnuDeleteDictionary},
    {"mnuSaveDictionary", &MenuTextsRecord::mnuSaveDictionary},
    {"mnuSaveDictionaryAs", &MenuTextsRecord::mnuSaveDictionaryAs},
    {"mnuImportDictionary", &MenuTextsRecord::mnuImportDictionary},
    {"mnuPrint", &MenuTextsRecord::mnuPrint},
    {"mnuProperties", &MenuTextsRecord::mnuProperties},
    {"mnuExit", &MenuTextsRecord::mnuExit},
    {"mnuEdit", &MenuTextsRecord::mnuEdit},
    {"mnuUndo", &MenuTextsRecord::mnuUndo},
    {"mnuCut", &MenuTextsRecord::mnuCut},
    {"mnuCopy", &MenuTextsRecord::mnuCopy},
    {"mnuCopySpecial", &MenuTextsRecord::mnuCopySpecial},
    {"mnuPaste", &MenuTextsRecord::mnuPaste},
    {"mnuDelete", &MenuTextsRecord::mnuDelete},
    {"mnuSelectAll", &MenuTextsRecord::mnuSelectAll},
    {"mnuFind", &MenuTextsRecord::mnuFind},
    {"mnuView", &MenuTextsRecord::mnuView},
    {"mnuToolbars", &MenuTextsRecord::mnuToolbars},
    {"mnuOptions", &MenuTextsRecord::mnuOptions},
    {"mnuDictionary", &MenuTextsRecord::mnuDictionary},
    {"mnuAddLanguageMenu", &MenuTextsRecord::mnuAddLanguageMenu},
    {"mnuTest", &MenuTextsRecord::mnuTest},
    {"mnuWindow", &MenuTextsRecord::mnuWindow},
    {"mnuTileHorizantally", &MenuTextsRecord::mnuTileHorizantally},
    {"mnuTileVertically", &MenuTextsRecord::mnuTileVertically},
    {"mnuCascade", &MenuTextsRecord::mnuCascade},
    {"mnuArrangeIcons", &MenuTextsRecord::mnuArrangeIcons},
    {"mnuHelp", &MenuTextsRecord::mnuHelp},
    {"mnuHelpTopics", &MenuTextsRecord::mnuHelpTopics},
    {"mnuTour", &MenuTextsRecord::mnuTour},
    {"mnuTips", &MenuTextsRecord::mnuTips},
    {"mnuAbout", &MenuTextsRecord::mnuAbout},
    {"mnuEditSymbols", &MenuTextsRecord::mnuEditSymbols},
    {"mnuSortAZ", &MenuTextsRecord::mnuSortAZ},
    {"mnuSortZA", &MenuTextsRecord::mnuSortZA},
    {"mnuAddLanguage", &MenuTextsRecord::mnuAddLanguage},
    {"mnuRenameLanguage", &MenuTextsRecord::mnuRenameLanguage},
    {"mnuDeleteLanguage", &MenuTextsRecord::mnuDeleteLanguage},
};

// Toolbar buttons by position (numbered from 1, separators counted) with their tooltips.
struct Button {
    int toolbar;
    int number;
    const char *key;
    QString MainTextsRecord::*tip;
};

const Button kButtons[] = {
    {0, 2, "New", &MainTextsRecord::tipNew},
    {0, 3, "Open", &MainTextsRecord::tipOpen},
    {0, 4, "Save", &MainTextsRecord::tipSave},
    {0, 6, "Print", &MainTextsRecord::tipPrint},
    {0, 8, "Test", &MainTextsRecord::tipTest},
    {0, 10, "Options", &MainTextsRecord::tipOptions},
    {0, 12, "Help", &MainTextsRecord::tipHelp},
    {1, 2, "AddLanguage", &MainTextsRecord::tipAddLanguage},
    {1, 4, "Cut", &MainTextsRecord::tipCut},
    {1, 5, "Copy", &MainTextsRecord::tipCopy},
    {1, 6, "Paste", &MainTextsRecord::tipPaste},
    {1, 8, "Find", &MainTextsRecord::tipFind},
    {1, 10, "Delete", &MainTextsRecord::tipDelete},
    {1, 12, "Undo", &MainTextsRecord::tipUndo},
    {1, 14, "Symbols", &MainTextsRecord::tipSymbols},
};
constexpr int kButtonPositions[2] = {12, 14};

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
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *sub) {
        if (auto *dictionary = qobject_cast<frmDictionary *>(sub))
            dictionary->SetActivation();
    });

    createMenus();
    createToolbars();
    createStatusBar();
    routeCommands();
    SetAPL();
}

frmMain::~frmMain()
{
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

QAction *frmMain::addEntry(QMenu *menu, const QString &entryName, const QKeySequence &shortcut)
{
    auto *entry = new QAction(this);
    entry->setObjectName(entryName);
    if (!shortcut.isEmpty()) {
        entry->setShortcut(shortcut);
        // Entry boxes leave these keys to the window (see WordBox), so the commands get them.
        entry->setShortcutContext(Qt::WindowShortcut);
    }
    if (menu)
        menu->addAction(entry);
    m_actions.insert(entryName, entry);
    return entry;
}

void frmMain::createMenus()
{
    auto makeMenu = [this](const QString &menuName, bool inMenuBar) {
        auto *m = new QMenu(this);
        m->setObjectName(menuName);
        m->menuAction()->setObjectName(menuName);
        if (inMenuBar)
            menuBar()->addMenu(m);
        m_menus.insert(menuName, m);
        m_actions.insert(menuName, m->menuAction());
        return m;
    };

    QMenu *file = makeMenu(QStringLiteral("mnuFile"), true);
    addEntry(file, QStringLiteral("mnuNewDictionary"), QKeySequence(Qt::CTRL | Qt::Key_N));
    addEntry(file, QStringLiteral("mnuOpenDictionary"), QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuCloseDictionary"));
    addEntry(file, QStringLiteral("mnuDeleteDictionary"));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuSaveDictionary"), QKeySequence(Qt::CTRL | Qt::Key_S));
    addEntry(file, QStringLiteral("mnuSaveDictionaryAs"), QKeySequence(Qt::Key_F12));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuImportDictionary"));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuPrint"), QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuProperties"));
    QAction *bar2 = file->addSeparator();
    bar2->setObjectName(QStringLiteral("mnuBar2"));
    bar2->setVisible(false);
    m_actions.insert(QStringLiteral("mnuBar2"), bar2);
    for (int i = 0; i < 5; ++i)
        addEntry(file, QStringLiteral("mnuRecentFiles_%1").arg(i))->setVisible(false);
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuExit"));

    QMenu *edit = makeMenu(QStringLiteral("mnuEdit"), true);
    addEntry(edit, QStringLiteral("mnuUndo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    edit->addSeparator();
    addEntry(edit, QStringLiteral("mnuCut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    addEntry(edit, QStringLiteral("mnuCopy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    addEntry(edit, QStringLiteral("mnuCopySpecial"));
    addEntry(edit, QStringLiteral("mnuPaste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addEntry(edit, QStringLiteral("mnuDelete"), QKeySequence(Qt::Key_Delete));
    addEntry(edit, QStringLiteral("mnuSelectAll"), QKeySequence(Qt::CTRL | Qt::Key_A));
    edit->addSeparator();
    addEntry(edit, QStringLiteral("mnuFind"), QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu *view = makeMenu(QStringLiteral("mnuView"), true);
    addEntry(view, QStringLiteral("mnuToolbars"));
    view->addSeparator();
    addEntry(view, QStringLiteral("mnuOptions"));

    QMenu *dictionary = makeMenu(QStringLiteral("mnuDictionary"), true);
    addEntry(dictionary, QStringLiteral("mnuAddLanguageMenu"));
    dictionary->addSeparator();
    addEntry(dictionary, QStringLiteral("mnuTest"), QKeySequence(Qt::CTRL | Qt::Key_T));

    QMenu *plugIns = makeMenu(QStringLiteral("mnuPlugIns"), true);
    plugIns->setTitle(QStringLiteral("&Plug-Ins"));

    QMenu *window = makeMenu(QStringLiteral("mnuWindow"), true);
    addEntry(window, QStringLiteral("mnuTileHorizantally"));
    addEntry(window, QStringLiteral("mnuTileVertically"));
    addEntry(window, QStringLiteral("mnuCascade"));
    addEntry(window, QStringLiteral("mnuArrangeIcons"));

    QMenu *help = makeMenu(QStringLiteral("mnuHelp"), true);
    addEntry(help, QStringLiteral("mnuHelpTopics"), QKeySequence(Qt::Key_F1));
    addEntry(help, QStringLiteral("mnuTour"));
    addEntry(help, QStringLiteral("mnuTips"));
    help->addSeparator();
    addEntry(help, QStringLiteral("mnuAbout"));

    // Pop-up menus, never in the menu bar.
    QMenu *symbols = makeMenu(QStringLiteral("mnuSymbols"), false);
    symbols->addSeparator();
    addEntry(symbols, QStringLiteral("mnuEditSymbols"));
    QMenu *column = makeMenu(QStringLiteral("mnuColumn"), false);
    addEntry(column, QStringLiteral("mnuAddLanguage"));
    addEntry(column, QStringLiteral("mnuRenameLanguage"));
    addEntry(column, QStringLiteral("mnuDeleteLanguage"));
    column->addSeparator();
    addEntry(column, QStringLiteral("mnuSortAZ"));
    addEntry(column, QStringLiteral("mnuSortZA"));

    for (const char *hidden : {"mnuEdit", "mnuDictionary", "mnuPlugIns", "mnuWindow", "mnuSymbols", "mnuColumn"})
        m_actions.value(name(hidden))->setVisible(false);
    for (const char *disabled : {"mnuCloseDictionary", "mnuDeleteDictionary", "mnuSaveDictionary",
                                 "mnuSaveDictionaryAs", "mnuImportDictionary", "mnuPrint", "mnuProperties"})
        m_actions.value(name(disabled))->setEnabled(false);

    // The shortcuts must work while the menus are hidden too, so the window carries every entry.
    addActions(m_actions.values());

    connect(file, &QMenu::aboutToShow, this, [this] {
        action(QStringLiteral("mnuDeleteDictionary"))
            ->setEnabled(Documents().OpenCount() != 0 && !Documents().active().path.isEmpty());
    });
    connect(edit, &QMenu::aboutToShow, this, [this] {
        action(QStringLiteral("mnuPaste"))->setEnabled(!Clipboard::text().isEmpty());
    });
    connect(window, &QMenu::aboutToShow, this, &frmMain::rebuildWindowMenu);
}

void frmMain::createToolbars()
{
    for (int t = 0; t < 2; ++t) {
        auto *bar = new QToolBar(this);
        bar->setObjectName(QStringLiteral("Toolbar_%1").arg(t));
        bar->setMovable(false);
        bar->setIconSize(QSize(22, 22));
        addToolBar(Qt::TopToolBarArea, bar);
        if (t == 0)
            addToolBarBreak(Qt::TopToolBarArea);
        m_toolbars[t] = bar;
        m_buttons[t] = QList<QAction *>(kButtonPositions[t], nullptr);
    }
    for (const Button &b : kButtons) {
        QToolBar *bar = m_toolbars[b.toolbar];
        // Separators stand between groups; the leading one of each toolbar is not drawn.
        if (b.number > 2 && !m_buttons[b.toolbar][b.number - 2])
            bar->addSeparator();
        QAction *button = bar->addAction(ToolbarIcons::forKey(name(b.key)), QString());
        button->setObjectName(QStringLiteral("Toolbar_%1_%2").arg(b.toolbar).arg(name(b.key)));
        m_buttons[b.toolbar][b.number - 1] = button;
    }
    for (int t = 0; t < 2; ++t)
        m_toolbars[t]->setVisible(true);
    // Buttons that need a dictionary start disabled, like their menu entries.
    for (int number : {4, 6, 8})
        toolbarButton(0, number)->setEnabled(false);
    for (int number : {2, 4, 5, 6, 8, 10, 12, 14})
        toolbarButton(1, number)->setEnabled(false);
}

void frmMain::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    const int widths[3] = {5000, 1440, 2000};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("Panel_%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setFixedWidth(Twips::toPixels(widths[i]));
        panel->setContentsMargins(4, 0, 4, 0);
        bar->addWidget(panel);
        m_panels[i] = panel;
    }
}

void frmMain::routeCommands()
{
    auto route = [this](const char *entry, auto handler) {
        connect(action(name(entry)), &QAction::triggered, this, handler);
    };
    auto routeButton = [this](int t, int number, auto handler) {
        connect(toolbarButton(t, number), &QAction::triggered, this, handler);
    };

    route("mnuNewDictionary", [] { NewDictionaryCommand(); });
    route("mnuOpenDictionary", [] { OpenDictionary(); });
    route("mnuCloseDictionary", [] { CloseDictionaryCommand(); });
    route("mnuDeleteDictionary", [] { DeleteDictionaryCommand(); });
    route("mnuSaveDictionary", [] { SaveDictionary(); });
    route("mnuSaveDictionaryAs", [] { SaveDictionaryAs(); });
    route("mnuImportDictionary", [] { ImportDictionary(); });
    route("mnuExit", [this] { close(); });
    route("mnuTileHorizantally", [this] { tile(Qt::Horizontal); });
    route("mnuTileVertically", [this] { tile(Qt::Vertical); });
    route("mnuCascade", [this] { m_mdi->cascadeSubWindows(); });
    route("mnuArrangeIcons", [this] { arrangeIcons(); });
    route("mnuTour", [] { StartTour(); });
    route("mnuUndo", [] { UndoLastChange(); });
    route("mnuCut", [] { CutSelection(); });
    route("mnuCopy", [] { CopyWords(); });
    route("mnuCopySpecial", [] { CopyWordsAsText(); });
    route("mnuPaste", [] { PasteWords(); });
    route("mnuDelete", [] { DeleteSelectedEntries(); });
    route("mnuSelectAll", [] { SelectAllEntries(); });
    route("mnuAddLanguageMenu", [] { AddLanguageAtEnd(); });
    route("mnuAddLanguage", [] { AddLanguage(); });
    route("mnuRenameLanguage", [] { RenameLanguage(); });
    route("mnuDeleteLanguage", [] { DeleteLanguage(); });
    route("mnuSortAZ", [] { SortByColumn(true); });
    route("mnuSortZA", [] { SortByColumn(false); });

    routeButton(0, 2, [] { NewDictionaryCommand(); });
    routeButton(0, 3, [] {
        App().PendingPath.clear();
        OpenDictionary();
    });
    routeButton(0, 4, [] { SaveDictionary(); });
    routeButton(1, 2, [] { AddLanguageAtEnd(); });
    routeButton(1, 4, [] { CutSelection(); });
    routeButton(1, 5, [] { CopyWords(); });
    routeButton(1, 6, [] { PasteWords(); });
    routeButton(1, 10, [] { DeleteSelectedEntries(); });
    routeButton(1, 12, [] { UndoLastChange(); });
}

void frmMain::SetAPL()
{
    const MenuTextsRecord &menuTexts = MenuTexts::active();
    for (const Caption &c : kCaptions) {
        if (QAction *entry = m_actions.value(name(c.name))) {
            entry->setText(menuTexts.*c.text);
            if (QMenu *m = m_menus.value(name(c.name)))
                m->setTitle(menuTexts.*c.text);
        }
    }
    const MainTextsRecord &mainTexts = MainTexts::active();
    for (const Button &b : kButtons) {
        QAction *button = toolbarButton(b.toolbar, b.number);
        button->setText(mainTexts.*b.tip);
        button->setToolTip(mainTexts.*b.tip);
    }
    showUserName();
    setPanelText(3, mainTexts.helpHint);
}

void frmMain::showUserName()
{
    setPanelText(1, MainTexts::active().usedBy + QLatin1Char(' ') + App().UserName);
}

void frmMain::EnableDocumentCommands(bool enabled)
{
    for (const char *entry : {"mnuSaveDictionary", "mnuSaveDictionaryAs", "mnuCloseDictionary",
                              "mnuDeleteDictionary", "mnuImportDictionary", "mnuPrint", "mnuProperties"})
        action(name(entry))->setEnabled(enabled);
    for (const char *menuName : {"mnuEdit", "mnuDictionary", "mnuWindow"})
        action(name(menuName))->setVisible(enabled);
    for (int number : {4, 6, 8})
        toolbarButton(0, number)->setEnabled(enabled);
    for (int number : {2, 4, 5, 6, 8, 10, 12, 14})
        toolbarButton(1, number)->setEnabled(enabled);
}

void frmMain::EnableMainWindow(bool enabled)
{
    for (const char *menuName : {"mnuFile", "mnuEdit", "mnuView", "mnuDictionary", "mnuPlugIns",
                                 "mnuWindow", "mnuHelp"})
        action(name(menuName))->setEnabled(enabled);
    setEnabled(enabled);
}

QAction *frmMain::action(const QString &entryName) const
{
    return m_actions.value(entryName);
}

QMenu *frmMain::menu(const QString &menuName) const
{
    return m_menus.value(menuName);
}

QAction *frmMain::toolbarButton(int t, int number) const
{
    if (t < 0 || t > 1 || number < 1 || number > m_buttons[t].size())
        return nullptr;
    return m_buttons[t][number - 1];
}

QToolBar *frmMain::toolbar(int index) const
{
    return (index == 0 || index == 1) ? m_toolbars[index] : nullptr;
}

frmDictionary *frmMain::activeDictionary() const
{
    return qobject_cast<frmDictionary *>(m_mdi->activeSubWindow());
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
    if (panel >= 1 && panel <= 3)
        m_panels[panel - 1]->setText(text);
}

QString frmMain::panelText(int panel) const
{
    return (panel >= 1 && panel <= 3) ? m_panels[panel - 1]->text() : QString();
}

QString frmMain::chooseFileToOpen(const QString &filter)
{
    const QString start = QDir(App().DefaultDir).filePath(m_dialogFileName);
    const QString chosen = FileDialog::getOpenFileName(this, QString(), start, filter);
    if (!chosen.isEmpty())
        m_dialogFileName = QFileInfo(chosen).fileName();
    return chosen;
}

QString frmMain::chooseFileToSave(const QString &filter)
{
    const QString start = QDir(App().DefaultDir).filePath(m_dialogFileName);
    const QString chosen = FileDialog::getSaveFileName(this, QString(), start, filter);
    if (!chosen.isEmpty())
        m_dialogFileName = QFileInfo(chosen).fileName();
    return chosen;
}

void frmMain::placeFromSettings()
{
    const float top = Settings::Top.toSingle();
    const float left = Settings::Left.toSingle();
    const float height = Settings::Height.toSingle();
    const float width = Settings::Width.toSingle();
    m_windowState = Settings::WindowState.toInt16();
    move(Twips::toPixels(left), Twips::toPixels(top));
    resize(std::max(Twips::toPixels(width), 200), std::max(Twips::toPixels(height), 150));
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
    QMenu *window = menu(QStringLiteral("mnuWindow"));
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowListActions.append(window->addSeparator());
    int number = 0;
    for (QMdiSubWindow *sub : windows) {
        ++number;
        QAction *entry = window->addAction(QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(sub == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        m_windowListActions.append(entry);
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every dictionary window asks about its own unsaved changes; one Cancel stops the exit,
    // and the windows closed before it stay closed.
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    writeSettingsAtExit();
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
    if (!minimised && !maximised) {
        Settings::Top.writeNumber(Twips::fromPixels(y()));
        Settings::Left.writeNumber(Twips::fromPixels(x()));
        Settings::Height.writeNumber(Twips::fromPixels(height()));
        Settings::Width.writeNumber(Twips::fromPixels(width()));
    }
    if (!minimised)
        Settings::WindowState.writeNumber(maximised ? 2 : 0);
    Settings::DefaultDir.write(App().DefaultDir);
    SaveSymbols();
    SaveRecentFiles();
}
