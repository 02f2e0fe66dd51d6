#pragma once

#include "texts/TextTable.h"

// Word lists of other programs: the kinds of file Open reads besides .vcb, the Export command,
// the import dialog, their messages, and the warning before a .vcb save loses characters.
// A text with %1, %2... is completed with QString::arg.
struct ExchangeTextsRecord
{
    QString wordListsName;      // 0: the file type of every file Open reads
    QString kvtmlName;          // 1: the names of the word-list formats' file types
    QString csvName;            // 2
    QString tabSeparatedName;   // 3
    QString exportTitle;        // 4
    QString lessonWord;         // 5: a page's lesson in KVTML: this word, a blank, the page
    QString importCaption;      // 6: followed by ": " and the file name
    QString chkHeadings;        // 7
    QString chkPages;           // 8
    QString lblPreview;         // 9
    QString lblShape;           // 10: %1 rows, %2 columns
    QString encodingWindows;    // 11: appended to lblShape for a Windows-1252 file
    QString cannotOpen;         // 12: %1 file, %2 reason
    QString emptyFile;          // 13: %1 file
    QString notWellFormed;      // 14: %1 file, %2 line, %3 column, %4 the parser's message
    QString notKvtml;           // 15: %1 file, %2 element, %3 line
    QString unsupportedVersion; // 16: %1 file, %2 version
    QString noLanguages;        // 17: %1 file
    QString unclosedQuote;      // 18: %1 file, %2 line
    QString droppedIntro;       // 19
    QString droppedLanguages;   // 20: %1 count
    QString droppedEntries;     // 21: %1 count
    QString exportFailed;       // 22: %1 file, %2 reason
    QString charactersTitle;    // 23
    QString charactersWarning;  // 24: %1 the words, one per line
    QString replaceExisting;    // 25: %1 file
    QString tooLarge;           // 26: %1 file, %2 its size in MB, %3 the largest
    QString declaredEntities;   // 27: %1 file, %2 line
};

class ExchangeTexts : public TextTable<ExchangeTexts, ExchangeTextsRecord, 28>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
