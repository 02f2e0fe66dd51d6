// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/CommandStates.h"

#include <QString>

class QMenu;
class QPoint;
class QProgressBar;
class frmDictionary;

// The frame as the windows below the shell see it. The main window (frmMain) implements this
// and owns every menu entry, toolbar button and status panel; a dictionary window, its routines
// and any other window of document, selftest or game change the frame only through these
// methods, so nothing below the shell includes a shell header. A test builds a frmDictionary
// over a fake host.
class DocumentHost
{
public:
    // The frame's pop-up menus.
    enum class PopupMenu {
        Edit,    // the Edit menu, as the word list's context menu
        Column,  // add, rename, delete a language; sort
        Symbols, // the symbols of the current symbol language
    };
    enum class FileChoice { Open, Save };

    virtual ~DocumentHost() = default;

    virtual void applyEditCommandStates(const EditCommandStates &states) = 0;
    virtual void applyColumnCommandStates(const ColumnCommandStates &states) = 0;
    virtual void popUpMenu(PopupMenu menu, const QPoint &globalPosition) = 0;
    // Appends the column commands (add, rename, delete a language; sort) to another menu, after
    // a separator, with the states last applied to them.
    virtual void addColumnCommands(QMenu *menu) = 0;
    // Enables the commands that need an open dictionary and shows their menus, or the reverse.
    virtual void EnableDocumentCommands(bool enabled) = 0;
    // The whole main window, menus included, while a long operation runs.
    virtual void EnableMainWindow(bool enabled) = 0;
    // Status bar panels 1 to 3.
    virtual void setPanelText(int panel, const QString &text) = 0;
    // The progress bar of the status bar, hidden unless a command shows it: progress of a
    // command during which the dictionary window stays as it is (printing).
    virtual QProgressBar *statusProgressBar() const = 0;
    // The common file dialog with a filter; empty when cancelled. It starts in DefaultDir and
    // remembers the file name chosen last.
    virtual QString chooseFile(FileChoice choice, const QString &filter) = 0;
    // The file name the next file dialog proposes, in the folder it starts in.
    virtual void setDialogFileName(const QString &fileName) = 0;
    // The next file dialog alone starts at this path (its folder, proposing its name) instead
    // of DefaultDir; DefaultDir stays as it is.
    virtual void setNextDialogStart(const QString &path) = 0;

    // Puts a new dictionary window into the frame's client area, placed as stored, and makes it
    // the active one.
    virtual void addDictionaryWindow(frmDictionary *window) = 0;
    // The recently used files of the File menu: record a file opened or saved, and show the list
    // again (it drops files that no longer exist).
    virtual void AddRecentFile(const QString &path) = 0;
    virtual void ShowRecentFiles() = 0;
};
