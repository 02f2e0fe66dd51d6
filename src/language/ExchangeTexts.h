#pragma once

#include "language/TextTable.h"

// Word lists of other programs: the kinds of file Open reads besides .vcb, the Export command,
// the import dialog, their messages, and the warning before a .vcb save loses characters.
// A text with %1, %2... is completed with QString::arg.
struct ExchangeTextsRecord
{
    QString mnuExport;          // 0
    QString openFilter;         // 1: the filter of Open, in the filter text form
    QString exportFilter;       // 2: KVTML, CSV, tab-separated, in that order
    QString exportTitle;        // 3
    QString lessonWord;         // 4: a page's lesson in KVTML: this word, a blank, the page
    QString importCaption;      // 5: followed by ": " and the file name
    QString chkHeadings;        // 6
    QString chkPages;           // 7
    QString lblPreview;         // 8
    QString lblShape;           // 9: %1 rows, %2 columns
    QString encodingWindows;    // 10: appended to lblShape for a Windows-1252 file
    QString cannotOpen;         // 11: %1 file, %2 reason
    QString emptyFile;          // 12: %1 file
    QString notWellFormed;      // 13: %1 file, %2 line, %3 column, %4 the parser's message
    QString notKvtml;           // 14: %1 file, %2 element, %3 line
    QString unsupportedVersion; // 15: %1 file, %2 version
    QString noLanguages;        // 16: %1 file
    QString unclosedQuote;      // 17: %1 file, %2 line
    QString droppedIntro;       // 18
    QString droppedLanguages;   // 19: %1 count
    QString droppedEntries;     // 20: %1 count
    QString exportFailed;       // 21: %1 file, %2 reason
    QString charactersTitle;    // 22
    QString charactersWarning;  // 23: %1 the words, one per line
    QString replaceExisting;    // 24: %1 file
};

class ExchangeTexts : public TextTable<ExchangeTexts, ExchangeTextsRecord, 25>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
