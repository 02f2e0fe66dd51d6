# Sources of src/document: dictionary content, the open-document table, the .vcb file format and
# the rules of the editing commands (core); the dictionary window, its host interface and the
# routines that work on it (ui).
target_sources(wordfolio_core PRIVATE
    document/AppState.cpp document/AppState.h
    document/ClipboardFormat.cpp document/ClipboardFormat.h
    document/CommandStates.cpp document/CommandStates.h
    document/DictionaryCells.cpp document/DictionaryCells.h
    document/DictionaryModel.cpp document/DictionaryModel.h
    document/DictionaryProperties.cpp document/DictionaryProperties.h
    document/DictionaryTypes.h
    document/DocumentLimits.h
    document/DocumentSlot.h
    document/DelimitedFormat.cpp document/DelimitedFormat.h
    document/DocumentSlots.cpp document/DocumentSlots.h
    document/ExchangeFiles.cpp document/ExchangeFiles.h
    document/ExchangeMessages.cpp document/ExchangeMessages.h
    document/FindText.cpp document/FindText.h
    document/ImportedDictionary.cpp document/ImportedDictionary.h
    document/KvtmlFormat.cpp document/KvtmlFormat.h
    document/PrintLayout.cpp document/PrintLayout.h
    document/EditingState.cpp document/EditingState.h
    document/EntryRowLayout.cpp document/EntryRowLayout.h
    document/SingleLine.cpp document/SingleLine.h
    document/TextDecoding.cpp document/TextDecoding.h
    document/TestSelection.h
    document/UndoRecord.h
    document/VcbFormat.cpp document/VcbFormat.h
    document/Windows1252Check.cpp document/Windows1252Check.h
)
# The dictionary window, its dialogs and the routines that work on it.
target_sources(wordfolio_ui PRIVATE
    document/ui/VcbCharacterCheck.cpp document/ui/VcbCharacterCheck.h
    document/ui/WordListFiles.cpp document/ui/WordListFiles.h
    document/ui/frmImport.cpp document/ui/frmImport.h
    document/ui/PrintDictionary.cpp document/ui/PrintDictionary.h
    document/ui/frmProperties.cpp document/ui/frmProperties.h
    document/ui/frmSearch.cpp document/ui/frmSearch.h
    document/ui/DictionaryFiles.cpp document/ui/DictionaryFiles.h
    document/ui/DocumentCommands.cpp document/ui/DocumentCommands.h
    document/ui/DocumentHost.h
    document/ui/EntryCommands.cpp document/ui/EntryCommands.h
    document/ui/LanguageCommands.cpp document/ui/LanguageCommands.h
    document/ui/KeptFocus.cpp document/ui/KeptFocus.h
    document/ui/ListFontStyle.cpp document/ui/ListFontStyle.h
    document/ui/SingleLineBox.h
    document/ui/LongOperation.cpp document/ui/LongOperation.h
    document/ui/WordBox.cpp document/ui/WordBox.h
    document/ui/frmDictionary.cpp document/ui/frmDictionary.h
    document/ui/frmInp.cpp document/ui/frmInp.h
)
