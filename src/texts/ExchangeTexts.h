// SPDX-License-Identifier: GPL-3.0-or-later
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
    QString xmlEndsInside;      // 28: %1 element; the XML faults complete notWellFormed
    QString xmlMismatchedTag;   // 29: %1 the end tag found, %2 the one expected
    QString xmlAfterRoot;       // 30
    QString xmlNoElement;       // 31
    QString xmlBadTag;          // 32
    QString xmlBadAttribute;    // 33: %1 attribute
    QString xmlUnknownEntity;   // 34: %1 entity
    QString xmlBadReference;    // 35
    QString xmlUnclosed;        // 36
    QString xmlEncoding;        // 37: %1 encoding
    QString notKept;            // 38: %1 what, joined by ", "; the kinds below are "one|more" with %1 the count
    QString notKeptComments;    // 39
    QString notKeptPictures;    // 40
    QString notKeptSounds;      // 41
    QString notKeptGrades;      // 42
    QString notKeptChoices;     // 43
    QString notKeptPronunciations; // 44
    QString notKeptExamples;    // 45
    QString notKeptParaphrases; // 46
    QString notKeptConjugations; // 47
    QString notKeptComparisons; // 48
    QString notKeptWordTypes;   // 49
    QString notKeptRelatedWords; // 50
    QString notKeptRepeatedLanguages; // 51
    QString readAsWindows1252;  // 52: "one|more", %1 the count
    QString encodingMixed;      // 53: "one|more", %1 the bytes read as Windows-1252; after lblShape
    QString lblSeparator;       // 54
    QString separatorComma;     // 55
    QString separatorSemicolon; // 56
    QString separatorTab;       // 57
    QString xmlTooDeep;         // 58: %1 the most levels
};

class ExchangeTexts : public TextTable<ExchangeTexts, ExchangeTextsRecord, 59>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
