#pragma once

#include "document/DictionaryTypes.h"

#include <QList>
#include <QtGlobal>

#include <variant>

// The one-level undo snapshot a document slot keeps of its dictionary's last undoable change.
// Rows and columns are 0-based, as in DictionaryModel.
namespace Undo {

struct None {
    friend bool operator==(const None &, const None &) = default;
};
// The delete command: the removed entries as DictionaryModel::removeEntries returns them
// (bottom of the list first, each with its former row), ready for restoreEntries.
struct EntriesDeleted {
    QList<RemovedEntry> entries;
    friend bool operator==(const EntriesDeleted &, const EntriesDeleted &) = default;
};
// The add command: the row of the added entry.
struct EntryAdded {
    int row = 0;
    friend bool operator==(const EntryAdded &, const EntryAdded &) = default;
};
// Delete language: its column, header and words, ready for restoreLanguage.
struct LanguageDeleted {
    RemovedLanguage language;
    friend bool operator==(const LanguageDeleted &, const LanguageDeleted &) = default;
};
// Add language: the column of the added language.
struct LanguageAdded {
    int column = 0;
    friend bool operator==(const LanguageAdded &, const LanguageAdded &) = default;
};

// The kind numbers the program has always used; the variant index is the kind.
enum Kind : qint16 {
    KindNone = 0,
    KindEntriesDeleted = 1,
    KindEntryAdded = 2,
    KindLanguageDeleted = 3,
    KindLanguageAdded = 4,
};

} // namespace Undo

using UndoRecord = std::variant<Undo::None, Undo::EntriesDeleted, Undo::EntryAdded, Undo::LanguageDeleted,
                                Undo::LanguageAdded>;

inline Undo::Kind undoKind(const UndoRecord &record)
{
    return Undo::Kind(record.index());
}
