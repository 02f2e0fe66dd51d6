// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/ui/SymbolsMenu.h"

#include "texts/Mnemonics.h"
#include "symbols/SymbolTable.h"

#include <QAction>
#include <QMenu>

SymbolsMenu::SymbolsMenu(QMenu *menu)
    : QObject(menu)
    , m_menu(menu)
{
}

void SymbolsMenu::ShowSymbolsMenu()
{
    qDeleteAll(m_entries);
    m_entries.clear();
    m_model = buildSymbolsMenu(Symbols(), CurrentSymbolLanguage());

    QAction *before = m_menu->actions().isEmpty() ? nullptr : m_menu->actions().constFirst();
    for (int i = 0; i < m_model.size(); ++i) {
        const SymbolsMenuEntry &entry = m_model[i];
        auto *action = new QAction(m_menu);
        action->setObjectName(QStringLiteral("mnuSymbolLanguage_%1").arg(i + 1));
        switch (entry.kind) {
        case SymbolsMenuEntry::Kind::Separator:
            action->setSeparator(true);
            break;
        case SymbolsMenuEntry::Kind::Group:
            action->setText(Mnemonics::escaped(entry.caption));
            action->setCheckable(true);
            action->setChecked(entry.checked);
            action->setData(QStringLiteral("SymbolLanguage"));
            break;
        case SymbolsMenuEntry::Kind::Symbol:
            action->setText(Mnemonics::escaped(entry.caption));
            break;
        }
        connect(action, &QAction::triggered, this, [this, i] { picked(i); });
        m_menu->insertAction(before, action);
        m_entries.append(action);
    }
}

void SymbolsMenu::picked(int index)
{
    QString &current = CurrentSymbolLanguage();
    const QString text = pickSymbolsMenuEntry(m_model, index, current);
    for (int i = 0; i < m_model.size(); ++i) {
        if (m_model[i].kind == SymbolsMenuEntry::Kind::Group)
            m_entries[i]->setChecked(m_model[i].language == current);
    }
    if (!text.isEmpty())
        Q_EMIT symbolPicked(text);
}
