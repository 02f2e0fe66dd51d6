// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryTypes.h"

#include <QString>

#include <variant>
#include <vector>

class DictionaryModel;

// One change of a dictionary that Undo takes back and Redo makes again. A step is made once its
// change is done; from then on it is undone and redone in turn, each time on the dictionary as
// the change (or its undoing) left it. It keeps only what the dictionary does not hold at that
// moment: the text a word edit replaced, a compact copy of the entries or the language a
// deletion took out, the order a sort replaced. Added entries and languages stay in the
// dictionary alone until an undo takes them out into the step.
//
// Rows and columns are 0-based, as in DictionaryModel.
class EditStep
{
public:
    enum class Kind {
        WordEdited,
        EntryAdded,
        EntriesDeleted,
        EntriesPasted,
        Sorted,
        LanguageAdded,
        LanguageDeleted,
        LanguageRenamed,
    };

    // The cell's text before the edit; its new text is in the dictionary.
    static EditStep wordEdited(int row, int column, const QString &before);
    static EditStep entryAdded(int row);
    static EditStep entriesDeleted(RemovedEntries removed);
    // count entries appended from row first on.
    static EditStep entriesPasted(int first, int count);
    // The order DictionaryModel::sort returned: new row i was old row byNewRow[i].
    static EditStep sorted(const std::vector<int> &byNewRow);
    static EditStep languageAdded(int column);
    static EditStep languageDeleted(RemovedLanguage removed);
    static EditStep languageRenamed(int column, const QString &before);

    Kind kind() const { return m_kind; }
    // True while the change is in the dictionary: undo comes next, else redo.
    bool isDone() const { return m_done; }

    // The entries the next undo or redo puts into the list (0 when it takes some out).
    int entriesComingIn() const;
    // Whether the next undo or redo fits the dictionary as it is: the rows, columns and entry
    // count it works on are there. False only when the dictionary was changed past the history.
    bool fits(const DictionaryModel &model) const;
    void undo(DictionaryModel &model);
    void redo(DictionaryModel &model);

    // Typing goes on in the same word: the later edit of the same cell becomes part of this
    // step, which keeps the text from before the first. False (nothing changes) for any other.
    bool absorb(const EditStep &later);
    // The cell a word edit changed, and whether it holds the text from before the edit again
    // (typing went back to where it started); -1 and false for other steps.
    int row() const;
    int column() const;
    bool changesNothing(const DictionaryModel &model) const;

    // The bytes the step holds, itself included.
    qsizetype memoryBytes() const;

private:
    // The text the cell does not hold now: the old text while done, the new one while undone.
    struct Word {
        int row = 0;
        int column = 0;
        QString text;
    };
    // Rows from the top down; cells are held only while the entries are out of the list.
    struct Entries {
        RemovedEntries entries;
        bool inList = true;
    };
    // Applying source (new row i is old row source[i]) turns the order over to the other one.
    struct Order {
        std::vector<int> source;
    };
    // The words are held only while the language is out of the dictionary.
    struct Language {
        RemovedLanguage language;
        bool inDictionary = true;
    };
    // The header the column does not show now.
    struct Header {
        int column = 0;
        QString text;
    };
    using Change = std::variant<Word, Entries, Order, Language, Header>;

    EditStep(Kind kind, Change change);
    EditStep withKind(Kind kind) &&;
    void turnOver(DictionaryModel &model);

    Kind m_kind;
    bool m_done = true;
    Change m_change;
};
