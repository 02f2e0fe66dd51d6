# The dictionary window and the routines that work on it.
target_sources(wordfolio_core PRIVATE
    document/ClipboardFormat.cpp document/ClipboardFormat.h
    document/EditingState.cpp document/EditingState.h
    document/EntryRowLayout.cpp document/EntryRowLayout.h
)
target_sources(wordfolio_ui PRIVATE
    document/DictionaryFiles.cpp document/DictionaryFiles.h
    document/DocumentCommands.cpp document/DocumentCommands.h
    document/EntryCommands.cpp document/EntryCommands.h
    document/LanguageCommands.cpp document/LanguageCommands.h
    document/WordBox.cpp document/WordBox.h
    document/frmDictionary.cpp document/frmDictionary.h
    document/frmInp.cpp document/frmInp.h
)
