// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// Message-box texts and titles, looked up when a message is shown.
struct MessageTextsRecord
{
    QString unexpectedError;         // 0
    QString fileNotFound;            // 1
    QString pictureNotFound;         // 2
    QString notValidFile;            // 3
    QString alreadyOpen;             // 4
    QString newerVersion;            // 5
    QString saveChanges;             // 6: followed by a blank, the window caption and "?"
    QString maximumWords;            // 7
    QString noMoreSymbols;           // 8
    QString noWordsToTest;           // 9
    QString multipleChoiceNeedsFour; // 10
    QString allWordsTested;          // 11
    QString nothingSelected;         // 12
    QString enterSomething;          // 13
    QString enterUserName;           // 14
    QString enterLanguage;           // 15
    QString enterSymbol;             // 16
    QString enterShortcut;           // 17
    QString noMoreMatches;           // 18
    QString helpNotCompatible;       // 19
    QString tourNotFound;            // 20
    QString addGivenLanguage;        // 21
    QString addAskedLanguage;        // 22
    QString languageCountMismatch;   // 23: followed by the dictionary's name
    QString tooManyDictionaries;     // 24
    QString deleteSelected;          // 25
    QString deleteFile;              // 26
    QString tooLargeToCopy;          // 27
    QString plugInNotFound;          // 28
    QString stopTesting;             // 29
    QString settingsRepair;          // 30: three sentences on separate lines
    QString saveTitle;               // 31
    QString deleteTitle;             // 32
    QString errorTitle;              // 33
    // Not rows: the questions and refusals of saving the wrong words of a test.
    QString replaceFile;             // %1: the file's name
    QString fileOpenInWindow;
    // Not rows either: a save that failed, and a name taken by another window.
    QString saveFailed;              // %1 the file, %2 the reason
    QString openElsewhere;           // %1 the file
    // Not a row: the symbol editor refuses a character that cannot be stored as a symbol.
    QString unusableSymbol;
    // Not rows: a save over a file that another program changed, and the copy an interrupted
    // write left in the state folder.
    QString changedOnDisk;           // %1 the file
    QString keptCopyOffer;           // %1 the file, %2 when, %3 the copy
    QString keptCopyStays;           // %1 the copy
    // Not rows: a settings file that could not be written, and a symbol file that could not be
    // used. %1 the file, %2 the system's reason (or, for symbolFileDamaged, the kept copy).
    QString settingsNotSaved;
    QString symbolFileNotWritten;
    QString symbolFileDamaged;
    QString symbolFileDamagedNotKept;
    QString symbolFileNotRead;
    // Not a row: the symbol editor refuses a language name the symbol file cannot hold.
    QString unusableLanguage;
    // Not a row: the test options refuse a page list they cannot read.
    QString pagesUnreadable;         // %1: the page list
};

class MessageTexts : public TextTable<MessageTexts, MessageTextsRecord, 34, 15>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};
