// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbols/SymbolEntry.h"

SymbolKeyState::Outcome SymbolKeyState::TranslateSymbolKey(int lastKey, const SymbolTable &table,
                                                           const QString &currentLanguage)
{
    Outcome outcome;
    outcome.wasArmed = m_armed;
    if (lastKey == CtrlL && !m_armed) {
        m_armed = true;
        outcome.armedNow = true;
        return outcome;
    }
    if (m_armed)
        outcome.text = matchSymbol(table, currentLanguage, lastKey);
    m_armed = false;
    return outcome;
}

QString matchSymbol(const SymbolTable &table, const QString &language, int keyCode)
{
    for (const Symbol &row : table.rows) {
        if (row.language.isEmpty())
            break;
        // A key letter is one character; a longer text from an edited file uses its first.
        if (!row.key.isEmpty() && row.key.at(0).unicode() - 96 == keyCode && row.language == language)
            return row.text;
    }
    return {};
}

QList<SymbolsMenuEntry> buildSymbolsMenu(const SymbolTable &table, QString &currentLanguage)
{
    using Kind = SymbolsMenuEntry::Kind;
    QList<SymbolsMenuEntry> entries;
    const int count = qBound(0, int(table.count), SymbolTable::Capacity);
    bool anyGroup = false;
    QString group;
    for (int i = 0; i < count; ++i) {
        const Symbol &row = table.rows[size_t(i)];
        if (i == 0 || row.language != table.rows[size_t(i - 1)].language) {
            if (i != 0)
                entries.append({Kind::Separator, QStringLiteral("-"), false, {}, {}});
            group = row.language;
            entries.append({Kind::Group, row.language, row.language == currentLanguage, row.language, {}});
            entries.append({Kind::Separator, QStringLiteral("-"), false, {}, {}});
            anyGroup = true;
        }
        entries.append({Kind::Symbol, row.text + QStringLiteral(" (Ctrl + ") + row.key + u')', false,
                        group, row.text});
    }
    if (currentLanguage.isEmpty() && anyGroup) {
        currentLanguage = table.rows[0].language;
        for (SymbolsMenuEntry &entry : entries) {
            if (entry.kind == Kind::Group) {
                entry.checked = true;
                break;
            }
        }
    }
    return entries;
}

QString pickSymbolsMenuEntry(const QList<SymbolsMenuEntry> &entries, int index, QString &currentLanguage)
{
    if (index < 0 || index >= entries.size())
        return {};
    const SymbolsMenuEntry &entry = entries[index];
    switch (entry.kind) {
    case SymbolsMenuEntry::Kind::Group:
        currentLanguage = entry.language;
        return {};
    case SymbolsMenuEntry::Kind::Symbol:
        currentLanguage = entry.language;
        return entry.text;
    case SymbolsMenuEntry::Kind::Separator:
        break;
    }
    return {};
}
