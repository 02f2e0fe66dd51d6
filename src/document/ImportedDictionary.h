#pragma once

#include "document/DictionaryModel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A word list read from a file of another program, ready to become a dictionary: its language
// headings and its entries, each the page cell followed by one word per language. At most ten
// languages and DictionaryModel::MaxEntryCount entries are kept; the rest is counted, so the
// user can be told how much was left out.
struct ImportedDictionary {
    QStringList languages;
    QList<QStringList> entries; // each holds 1 + languages.size() cells
    int droppedLanguages = 0;
    int droppedEntries = 0;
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

// The limit on languages in a dictionary: a column beyond it is dropped on import.
inline constexpr int MaxImportedLanguages = DictionaryModel::MaxColumns - 1;

// The largest word-list file that is read: the most entries a dictionary holds, each with the
// most columns, every cell allowed 1 KiB of text and 128 bytes of markup around it, and 1 MiB
// for the rest (about 127 MB). Real word lists are a few MB at most; a larger file is refused
// before it is read, so it cannot take the memory of the dictionaries already open.
inline constexpr qint64 WordListMaxFileSize =
    qint64(DictionaryModel::MaxEntryCount) * DictionaryModel::MaxColumns * (1024 + 128) + 1024 * 1024;
