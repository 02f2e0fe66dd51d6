// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/OptionsCommands.h"

#include "document/AppState.h"
#include "document/ui/frmDictionary.h"
#include "platform/Settings.h"
#include "selftest/ui/frmTest.h"
#include "shell/ui/MemoryCommands.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmPicture.h"
#include "shell/ui/frmToolbars.h"
#include "shell/ui/RecentFiles.h"
#include "symbols/ui/SymbolKeyFilter.h"
#include "symbols/ui/SymbolsMenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>

namespace OptionsCommands {

namespace {

// The menus that would take a Ctrl+letter meant for symbol entry; Help keeps its F1.
const Menu kSymbolEntryMenus[] = {Menu::File, Menu::Edit, Menu::View, Menu::Dictionary, Menu::PlugIns, Menu::Window};

SymbolsMenu *symbolsMenu(frmMain &main)
{
    QMenu *menu = main.menu(Menu::Symbols);
    if (!menu)
        return nullptr;
    return menu->findChild<SymbolsMenu *>(QString(), Qt::FindDirectChildrenOnly);
}

frmPicture *backgroundPicture(frmMain &main)
{
    return main.mdiArea()->findChild<frmPicture *>(QString(), Qt::FindDirectChildrenOnly);
}

// The open test window, if any: it is open from its start to its close, whether or not a test
// is running in it.
QWidget *testWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmTest *>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

void connectTo(frmMain &main)
{
    frmMain *frame = &main;
    main.onTriggered(MenuEntry::Options, [frame] { showOptions(*frame, frmOptions::ViewTab); });
    main.onTriggered(ToolbarButton::Options, [frame] { showOptions(*frame, frmOptions::ViewTab); });
    main.onTriggered(MenuEntry::EditSymbols, [frame] { showOptions(*frame, frmOptions::SymbolsTab); });
    main.onTriggered(MenuEntry::Toolbars, [frame] { showToolbars(*frame); });
    main.onTriggered(ToolbarButton::Symbols, [frame] { popUpSymbolsMenu(*frame, QCursor::pos()); });

    if (QMenu *menu = main.menu(Menu::Symbols)) {
        auto *symbols = new SymbolsMenu(menu);
        QObject::connect(symbols, &SymbolsMenu::symbolPicked, frame,
                         [frame](const QString &text) { typePickedSymbol(*frame, text); });
    }

    SymbolKeyFilter &entry = SymbolKeyFilter::instance();
    entry.install();
    QObject::connect(&entry, &SymbolKeyFilter::armedChanged, frame, [frame](bool armed) {
        for (Menu which : kSymbolEntryMenus)
            frame->menu(which)->menuAction()->setEnabled(!armed);
    });

    new frmPicture(main.mdiArea());
}

void showOptions(frmMain &main, frmOptions::Tab tab)
{
    frmOptions dialog(&main, tab);
    QObject::connect(&dialog, &frmOptions::applied, &main, [&main] { applyToWindows(main); });
    dialog.exec();
}

void showToolbars(frmMain &main)
{
    frmToolbars dialog(main.toolbar(0), main.toolbar(1), &main);
    dialog.exec();
}

void applyToWindows(frmMain &main)
{
    const AppState &app = App();
    // One failing step does not keep the others from running.
    auto step = [](auto &&work) {
        try {
            work();
        } catch (...) {
        }
    };
    step([&] { main.statusBar()->setVisible(Settings::ShowStatusbar.toInt16() != 0); });
    step([&] {
        // The list in memory holds the files of this run, which reach the settings only at
        // exit: the entries are rebuilt from it rather than reread from the settings.
        if (Settings::ShowRecentFiles.toInt16() != 0)
            ShowRecentFiles();
        else
            HideRecentFiles(main);
    });
    step([&] {
        if (frmPicture *picture = backgroundPicture(main))
            picture->SetPicture();
    });
    // The count of words due follows the language and the number of new words a day.
    step([&] { MemoryCommands::updateDueCount(main); });
    step([&] {
        main.SetAPL();
        for (frmDictionary *dictionary : main.dictionaries())
            dictionary->SetAPL();
        // The active dictionary window takes the texts, grid lines and list font at once,
        // however it was opened (start-up dialog, command line, File menu) and after a test.
        if (app.mode != AppMode::StartDialog) {
            if (frmDictionary *active = main.activeDictionary())
                active->SetActivation();
        }
    });
}

void popUpSymbolsMenu(frmMain &main, const QPoint &globalPosition)
{
    SymbolsMenu *symbols = symbolsMenu(main);
    if (!symbols)
        return;
    symbols->ShowSymbolsMenu();
    symbols->menu()->popup(globalPosition);
}

void typePickedSymbol(frmMain &main, const QString &text)
{
    const int index = SymbolKeyFilter::instance().lastWordBox();
    QWidget *box = nullptr;
    if (QWidget *test = testWindow())
        box = test->findChild<QLineEdit *>(QStringLiteral("txtWord_%1").arg(index));
    else if (frmDictionary *dictionary = main.activeDictionary())
        box = dictionary->findChild<QLineEdit *>(QStringLiteral("txtWords_%1").arg(index));
    if (!box || !box->isEnabled())
        return;
    box->setFocus();
    SymbolKeyFilter::typeText(box, text);
}

} // namespace OptionsCommands
