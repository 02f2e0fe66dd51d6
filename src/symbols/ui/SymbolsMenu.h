// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "symbols/SymbolEntry.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;

// The symbol entries of the symbols pop-up menu: rebuilt from the symbol table right before
// each pop-up, above the menu's fixed entries. Picking a group makes its symbol language
// current; picking a symbol makes its group current and hands the symbol on to be typed.
class SymbolsMenu : public QObject
{
    Q_OBJECT

public:
    explicit SymbolsMenu(QMenu *menu);

    // Rebuilds the entries (ShowSymbolsMenu) from Symbols() and CurrentSymbolLanguage().
    void ShowSymbolsMenu();
    QMenu *menu() const { return m_menu; }

Q_SIGNALS:
    void symbolPicked(const QString &text);

private:
    void picked(int index);

    QMenu *m_menu;
    QList<QAction *> m_entries;
    QList<SymbolsMenuEntry> m_model;
};
