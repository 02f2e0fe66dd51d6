// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/FindPrintCommands.h"

#include "document/ui/frmDictionary.h"
#include "document/ui/frmProperties.h"
#include "document/ui/frmSearch.h"
#include "document/ui/PrintDictionary.h"
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QLineEdit>

namespace FindPrintCommands {

frmSearch &findDialog(frmMain &main)
{
    if (auto *dialog = main.findChild<frmSearch *>(QString(), Qt::FindDirectChildrenOnly))
        return *dialog;
    frmMain *frame = &main;
    return *new frmSearch(frame, [frame] { return frame->activeDictionary(); });
}

void showFind(frmMain &main)
{
    frmSearch &dialog = findDialog(main);
    dialog.SetAPL();
    dialog.showDialog();
}

void findNext(frmMain &main)
{
    frmSearch &dialog = findDialog(main);
    if (dialog.searchBox()->text().isEmpty()) {
        showFind(main);
        return;
    }
    dialog.findNext();
}

void print(frmMain &main)
{
    if (frmDictionary *window = main.activeDictionary())
        DictionaryPrint::PrintDictionary(*window, &main);
}

void showProperties(frmMain &main)
{
    if (frmDictionary *window = main.activeDictionary())
        ShowDictionaryProperties(*window, &main);
}

void connectTo(frmMain &main)
{
    frmMain *frame = &main;
    main.onTriggered(MenuEntry::Find, [frame] { showFind(*frame); });
    main.onTriggered(ToolbarButton::Find, [frame] { showFind(*frame); });
    main.onTriggered(MenuEntry::Print, [frame] { print(*frame); });
    main.onTriggered(ToolbarButton::Print, [frame] { print(*frame); });
    main.onTriggered(MenuEntry::PrintPreview, [frame] {
        if (frmDictionary *window = frame->activeDictionary())
            DictionaryPrint::PreviewDictionary(*window, frame);
    });
    main.onTriggered(MenuEntry::Properties, [frame] { showProperties(*frame); });
    main.onTriggered(MenuEntry::FindNext, [frame] { findNext(*frame); });
}

} // namespace FindPrintCommands
