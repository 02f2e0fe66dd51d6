// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/RecentFiles.h"

#include "document/AppState.h"
#include "document/ui/DictionaryFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "shell/RecentFilesList.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmTip.h"

#include <QAction>

namespace {

QAction *entry(frmMain &main, int n)
{
    return main.recentFileEntry(n);
}

} // namespace

RecentFilesList &RecentFiles()
{
    static RecentFilesList list;
    return list;
}

void HideRecentFiles(frmMain &main)
{
    for (int n = 0; n < RecentFilesList::Shown; ++n) {
        if (QAction *action = entry(main, n))
            action->setVisible(false);
    }
    if (QAction *bar = main.recentFilesSeparator())
        bar->setVisible(false);
}

void LoadRecentFiles()
{
    if (frmMain *main = MainWindow())
        HideRecentFiles(*main);
    RecentFiles().load();
    ShowRecentFiles();
}

void SaveRecentFiles()
{
    RecentFiles().save();
}

void AddRecentFile(const QString &path)
{
    RecentFiles().add(path);
    ShowRecentFiles();
}

void ShowRecentFiles()
{
    RecentFilesList &list = RecentFiles();
    list.clean(ProgramFolder::dataPath());
    if (!Settings::ShowRecentFiles.equalsOne())
        return; // the entries keep their state; the list is still kept and written at exit
    frmMain *main = MainWindow();
    if (!main)
        return;
    QAction *bar = main->recentFilesSeparator();
    for (int n = 0; n < RecentFilesList::Shown; ++n) {
        QAction *action = entry(*main, n);
        if (!action)
            continue;
        const bool shown = n < list.count();
        action->setText(shown ? RecentFilesList::menuCaption(n, list.place(n)) : QString());
        action->setToolTip(shown ? list.place(n) : QString());
        action->setStatusTip(shown ? list.place(n) : QString());
        action->setVisible(shown);
    }
    if (bar)
        bar->setVisible(list.count() > 0);
}

void OpenRecentFile(int n)
{
    if (n < 0 || n >= RecentFiles().count())
        return;
    frmMain *main = MainWindow();
    if (!main)
        return;
    OpenDictionary(*main, RecentFiles().place(n));
}

namespace StartupCommands {

void connectTo(frmMain &main)
{
    for (int n = 0; n < RecentFilesList::Shown; ++n) {
        if (QAction *action = entry(main, n))
            QObject::connect(action, &QAction::triggered, &main, [n] { OpenRecentFile(n); });
    }
    if (QAction *tips = main.action(MenuEntry::Tips))
        QObject::connect(tips, &QAction::triggered, &main, [frame = &main] { ShowTipOfTheDay(frame); });
}

} // namespace StartupCommands
