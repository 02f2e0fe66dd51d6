// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TestSelection;

// Which entry is which, for the learning memory.
//
// Words and language names are compared in their *normal form*: Unicode NFKC (so composed and
// decomposed accents, ligatures and full-width letters are alike), every control character and
// run of blanks folded into one blank and blanks trimmed at both ends, then case-folded (Unicode's
// simple case folding, QString::toCaseFolded: "ẞ" becomes "ß", "ß" stays one letter) and put in
// NFC again. "  Café " and "CAFE\u0301" are the same word.
//
// A *direction* is the set of given languages and the set of asked languages of a test, by
// their language names (a test may give and ask several languages at once).
//
// A *card* is one entry asked in one direction. It is known by its *entry key*: the normal
// names of the direction's languages (given and asked together, sorted) each with the entry's
// normal word in that language. So sorting the list, moving an entry, adding or removing
// another language, or editing a word of a language the direction does not use keep the card's
// history, and an edited word of the direction starts a new card. Two entries with the same
// words in the direction's languages are one card.
//
// A language is found in a dictionary by its normal name; when two columns have the same
// name, the first one counts.
namespace CardKey {

// The normal form described above.
QString normalized(const QString &text);

} // namespace CardKey

struct Direction {
    QStringList given; // normal language names, sorted, without duplicates
    QStringList asked;

    Direction() = default;
    // Normalises, sorts and removes duplicates.
    Direction(const QStringList &givenLanguages, const QStringList &askedLanguages);
    // The direction of the self-test's choices for a dictionary with these languages (the
    // names of its language columns, in column order).
    static Direction fromSelection(const QStringList &languages, const TestSelection &selection);

    // Usable: at least one given and one asked language.
    bool isValid() const { return !given.isEmpty() && !asked.isEmpty(); }
    // Given and asked together, sorted, without duplicates: the languages of the entry key.
    QStringList languages() const;

    // The languages as one text each, as stored: the names joined by U+001F.
    QString givenText() const;
    QString askedText() const;
    // The whole direction as one text: givenText, U+001E, askedText.
    QString text() const;
    static Direction fromText(const QString &text);

    friend bool operator==(const Direction &, const Direction &) = default;
};

// Works out entry keys of the entries of one dictionary for one direction. Entries are given as
// the dictionary model holds them: cell 0 the page, cell i + 1 the word of language i.
class EntryKeyMaker
{
public:
    EntryKeyMaker(const QStringList &languages, const Direction &direction);

    // False when a language of the direction is not among the dictionary's languages.
    bool isComplete() const { return m_complete; }
    // The entry key of an entry: for each language of direction.languages(), its name, U+001F
    // and the normal word, the languages joined by U+001E. Empty when the entry's words in the
    // direction's languages are all empty (a blank entry is never a card) or the direction
    // does not fit the dictionary.
    QString key(const QStringList &entry) const;
    QStringList keys(const QList<QStringList> &entries) const;

private:
    QStringList m_names;   // the direction's languages
    QList<int> m_columns;  // their model columns
    bool m_complete = false;
};

// An entry key made readable: "english: house; french: maison".
QString readableEntryKey(const QString &key);
