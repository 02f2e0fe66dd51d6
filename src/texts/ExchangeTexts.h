#pragma once

#include "texts/TextTable.h"

// Word lists of other programs: the kinds of file Open reads besides .vcb, the Export command,
// the import dialog, their messages, and the warning before a .vcb save loses characters.
// A text with %1, %2... is completed with QString::arg.
struct ExchangeTextsRecord
{
    QString openFilter;         // 0: the filter of Open, in the filter text form
    QString exportFilter;       // 1: KVTML, CSV, tab-separated, in that order
    QString exportTitle;        // 2
    QString lessonWord;         // 3: a page's lesson in KVTML: this word, a blank, the page
    QString importCaption;      // 4: followed by ": " and the file name
    QString chkHeadings;        // 5
    QString chkPages;           // 6
    QString lblPreview;         // 7
    QString lblShape;           // 8: %1 rows, %2 columns
    QString encodingWindows;    // 9: appended to lblShape for a Windows-1252 file
    QString cannotOpen;         // 10: %1 file, %2 reason
    QString emptyFile;          // 11: %1 file
    QString notWellFormed;      // 12: %1 file, %2 line, %3 column, %4 the parser's message
    QString notKvtml;           // 13: %1 file, %2 element, %3 line
    QString unsupportedVersion; // 14: %1 file, %2 version
    QString noLanguages;        // 15: %1 file
    QString unclosedQuote;      // 16: %1 file, %2 line
    QString droppedIntro;       // 17
    QString droppedLanguages;   // 18: %1 count
    QString droppedEntries;     // 19: %1 count
    QString exportFailed;       // 20: %1 file, %2 reason
    QString charactersTitle;    // 21
    QString charactersWarning;  // 22: %1 the words, one per line
    QString replaceExisting;    // 23: %1 file
};

class ExchangeTexts : public TextTable<ExchangeTexts, ExchangeTextsRecord, 24>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
