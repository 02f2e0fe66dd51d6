# Sources of src/shell: start-up, the main window and its dialogs.
target_sources(wordfolio_core PRIVATE
    shell/CamelGesture.cpp shell/CamelGesture.h
    shell/PictureLayout.cpp shell/PictureLayout.h
    shell/PlugIns.cpp shell/PlugIns.h
    shell/ProgramInfo.cpp shell/ProgramInfo.h
)
target_sources(wordfolio_ui PRIVATE
    shell/ui/AboutPictures.cpp shell/ui/AboutPictures.h
    shell/ui/HelpCommands.cpp shell/ui/HelpCommands.h
    shell/ui/AppIcons.cpp shell/ui/AppIcons.h
    shell/ui/Associate.cpp shell/ui/Associate.h
    shell/ui/Help.cpp shell/ui/Help.h
    shell/ui/Main.cpp shell/ui/Main.h
    shell/ui/RecentFiles.cpp shell/ui/RecentFiles.h
    shell/ui/TestCommands.cpp shell/ui/TestCommands.h
    shell/ui/frmAbout.cpp shell/ui/frmAbout.h
    shell/ui/FindPrintCommands.cpp shell/ui/FindPrintCommands.h
    shell/ui/OptionsCommands.cpp shell/ui/OptionsCommands.h
    shell/ui/frmAssociate.cpp shell/ui/frmAssociate.h
    shell/ui/frmMain.cpp shell/ui/frmMain.h
    shell/ui/frmOptions.cpp shell/ui/frmOptions.h
    shell/ui/frmPicture.cpp shell/ui/frmPicture.h
    shell/ui/frmToolbars.cpp shell/ui/frmToolbars.h
)
# Recent files, the start-up windows and the tip of the day.
target_sources(wordfolio_core PRIVATE
    shell/RecentFilesList.cpp shell/RecentFilesList.h
    shell/TipsFile.cpp shell/TipsFile.h
)
target_sources(wordfolio_ui PRIVATE
    shell/ui/frmSelectFile.cpp shell/ui/frmSelectFile.h
    shell/ui/frmSplash.cpp shell/ui/frmSplash.h
    shell/ui/frmTip.cpp shell/ui/frmTip.h
)
