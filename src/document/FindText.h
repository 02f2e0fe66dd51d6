// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DictionaryModel;

// Find next: looks for a text in the words of a dictionary, entry after entry.
//
// Positions are list positions counted from 1; position 0 means "from the top", so a search
// from the top starts with the first entry. Only the language columns are searched, never the
// page column. The text is taken literally (no wildcards; blanks count) and compared without
// regard to letter case by Unicode case folding, so "É" matches "é", while "e" and "é" stay
// different letters.
namespace FindText {

// The position of the first entry after `after` holding the text in one of its words, or 0
// when no entry after it does (also for an empty text, and when `after` lies past the end).
int nextMatch(const DictionaryModel &model, int after, const QString &text);

// The find dialog's search: the text and the position of the entry where the last search
// stopped. A new text starts again from the top; after the last match a search reports none
// and the next one starts from the top again.
class Search
{
public:
    const QString &text() const { return m_text; }
    void setText(const QString &text);
    int position() const { return m_position; }

    // The position of the next entry holding the text, or 0 when none is left.
    int next(const DictionaryModel &model);

private:
    QString m_text;
    int m_position = 0;
};

} // namespace FindText
