# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/document: dictionary content, the open-document table, the .vcb file format and
# the rules of the editing commands (core); the dictionary window, its host interface and the
# routines that work on it (ui).
set(document_core
    AppState.cpp AppState.h
    ClipboardFormat.cpp ClipboardFormat.h
    CommandStates.cpp CommandStates.h
    DelimitedFormat.cpp DelimitedFormat.h
    DictionaryCells.cpp DictionaryCells.h
    DictionaryModel.cpp DictionaryModel.h
    DictionaryProperties.cpp DictionaryProperties.h
    DictionaryTypes.h
    DocumentLimits.h
    DocumentSlot.h
    DocumentSlots.cpp DocumentSlots.h
    EditStep.cpp EditStep.h
    EditingState.cpp EditingState.h
    EntryRowLayout.cpp EntryRowLayout.h
    ExchangeFiles.cpp ExchangeFiles.h
    ExchangeMessages.cpp ExchangeMessages.h
    FindText.cpp FindText.h
    ImportedDictionary.cpp ImportedDictionary.h
    KvtmlFormat.cpp KvtmlFormat.h
    LanguageCodes.cpp LanguageCodes.h
    PrintLayout.cpp PrintLayout.h
    SingleLine.cpp SingleLine.h
    TestSelection.h
    TextDecoding.cpp TextDecoding.h
    VcbFormat.cpp VcbFormat.h
    Windows1252Check.cpp Windows1252Check.h
    WordListFormats.cpp WordListFormats.h
    XmlScanner.cpp XmlScanner.h
)
set(document_ui
    ui/DictionaryFiles.cpp ui/DictionaryFiles.h
    ui/DocumentCommands.cpp ui/DocumentCommands.h
    ui/DocumentHost.h
    ui/EditStepCommand.cpp ui/EditStepCommand.h
    ui/EntryCommands.cpp ui/EntryCommands.h
    ui/KeptFocus.cpp ui/KeptFocus.h
    ui/LanguageCommands.cpp ui/LanguageCommands.h
    ui/ListFontStyle.cpp ui/ListFontStyle.h
    ui/LongOperation.cpp ui/LongOperation.h
    ui/PrintDictionary.cpp ui/PrintDictionary.h
    ui/SingleLineBox.h
    ui/VcbCharacterCheck.cpp ui/VcbCharacterCheck.h
    ui/WordBox.cpp ui/WordBox.h
    ui/WordListDelegate.cpp ui/WordListDelegate.h
    ui/WordListFiles.cpp ui/WordListFiles.h
    ui/frmDictionary.cpp ui/frmDictionary.h
    ui/frmImport.cpp ui/frmImport.h
    ui/frmInp.cpp ui/frmInp.h
    ui/frmProperties.cpp ui/frmProperties.h
    ui/frmSearch.cpp ui/frmSearch.h
)
