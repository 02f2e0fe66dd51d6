// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DictionaryModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What a word-list format can hold besides the words and a dictionary cannot: counted on
// import, so that the user is told what was not kept.
enum class NotKept {
    Comments,
    Pictures,
    Sounds,
    Grades,
    MultipleChoice,
    Pronunciations,
    Examples,
    Paraphrases,
    Conjugations,
    Comparisons,
    WordTypes,
    RelatedWords,     // synonyms, antonyms, false friends
    RepeatedLanguages, // a second identifier with an id used before
};
inline constexpr int NotKeptKinds = int(NotKept::RepeatedLanguages) + 1;

// A word list read from a file of another program, ready to become a dictionary: its language
// headings and its entries, each the page cell followed by one word per language. At most ten
// languages and DictionaryModel::MaxEntryCount entries are kept; the rest is counted, so the
// user can be told how much was left out.
struct ImportedDictionary {
    QStringList languages;
    QList<QStringList> entries; // each holds 1 + languages.size() cells
    int droppedLanguages = 0;
    int droppedEntries = 0;
    std::array<int, NotKeptKinds> notKept{};
    qsizetype windowsBytes = 0; // bytes of a UTF-8 file that were read as Windows-1252

    int &notKeptCount(NotKept kind) { return notKept[size_t(kind)]; }
    int notKeptCount(NotKept kind) const { return notKept[size_t(kind)]; }
};

// Why a document is not well-formed XML.
enum class XmlProblem {
    None,
    MismatchedTag,  // an end tag that closes another element than the one open
    EndsInside,     // the document ends inside an element
    AfterRoot,      // an element or text after the end of the outermost element
    NoElement,      // text where the outermost element should start
    BadTag,         // a start or end tag that is broken or never closed
    BadAttribute,   // an attribute without a value in quotes
    UnknownEntity,  // a reference to an entity XML does not define
    BadReference,   // an & that starts no reference
    Unclosed,       // a comment, CDATA section, declaration or document type never closed
    Encoding,       // an encoding declared that cannot be read
    TooDeep,        // elements nested deeper than XmlScanner::MaxDepth
};

// Why a file could not be read, and where.
struct ImportError {
    enum class Reason {
        CannotOpen,         // the file cannot be read at all; detail holds the system's reason
        Empty,              // no words in it
        NotWellFormed,      // XML that breaks the rules; detail holds the parser's message
        NotKvtml,           // the outermost element is not <kvtml>; element holds its name
        UnsupportedVersion, // <kvtml version="..."> other than 2.x; detail holds the version
        NoLanguages,        // a KVTML file without <identifier>
        UnclosedQuote,      // a quoted cell runs to the end of the file; line is where it opened
        TooLarge,           // larger than any dictionary can be; detail holds the size in bytes
        DeclaredEntities,   // XML that declares entities of its own; line is where
    };

    Reason reason = Reason::CannotOpen;
    qint64 line = 0;   // 1-based; 0 when the error concerns the file as a whole
    qint64 column = 0; // 1-based; 0 when not known
    QString element;   // the XML element concerned, when there is one
    QString detail;
    XmlProblem problem = XmlProblem::None; // NotWellFormed: what is wrong

    static ImportError at(Reason reason, qint64 line = 0, qint64 column = 0, QString element = {},
                          QString detail = {})
    {
        ImportError error;
        error.reason = reason;
        error.line = line;
        error.column = column;
        error.element = std::move(element);
        error.detail = std::move(detail);
        return error;
    }

    friend bool operator==(const ImportError &, const ImportError &) = default;
};

template<typename Value>
struct ImportResult {
    std::optional<ImportError> error;
    Value value{};

    bool ok() const { return !error.has_value(); }
};

// Gives the dictionary at least two languages and a heading for each: a missing or empty
// heading becomes languageWord followed by the language's number ("Language2"), as a new
// dictionary names its languages.
void nameLanguages(ImportedDictionary &dictionary, const QString &languageWord);

// The words this program writes for pages, in both interface languages, by which reading a word
// list knows its own files: a page's lesson in KVTML is named by a lesson word, a blank and the
// page ("Page 7", "Pagina 7"), and the page column of CSV is headed "Page" or "Pag.".
QStringList pageLessonWords();
QStringList pageColumnHeadings();

// The limit on languages in a dictionary: a column beyond it is dropped on import.
inline constexpr int MaxImportedLanguages = DictionaryModel::MaxColumns - 1;

// The largest word-list file that is read: the most entries a dictionary holds, each with the
// most columns, every cell allowed 1 KiB of text and 128 bytes of markup around it, and 1 MiB
// for the rest (about 127 MB). Real word lists are a few MB at most; a larger file is refused
// before it is read, so it cannot take the memory of the dictionaries already open.
inline constexpr qint64 WordListMaxFileSize =
    qint64(DictionaryModel::MaxEntryCount) * DictionaryModel::MaxColumns * (1024 + 128) + 1024 * 1024;
