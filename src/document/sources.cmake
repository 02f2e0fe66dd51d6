# Sources of src/document
# Dictionary content, the open-document table and the .vcb file format: core, no windows.
target_sources(wordfolio_core PRIVATE
    document/DictionaryModel.cpp document/DictionaryModel.h
    document/DictionaryProperties.cpp document/DictionaryProperties.h
    document/DictionaryTypes.h
    document/DocumentSlot.h
    document/DocumentSlots.cpp document/DocumentSlots.h
    document/FindText.cpp document/FindText.h
    document/PrintLayout.cpp document/PrintLayout.h
    document/TestSelection.h
    document/UndoRecord.h
    document/VcbFormat.cpp document/VcbFormat.h
)
# Find, print and properties windows.
target_sources(wordfolio_ui PRIVATE
    document/ui/PrintDictionary.cpp document/ui/PrintDictionary.h
    document/ui/frmProperties.cpp document/ui/frmProperties.h
    document/ui/frmSearch.cpp document/ui/frmSearch.h
)
