# Application shell: state, settings, start-up, main window and its dialogs.
target_sources(wordfolio_core PRIVATE
    shell/AppState.cpp shell/AppState.h
    shell/CamelGesture.cpp shell/CamelGesture.h
    shell/ProgramInfo.cpp shell/ProgramInfo.h
    shell/PlugIns.cpp shell/PlugIns.h
    shell/SettingValue.cpp shell/SettingValue.h
    shell/Settings.cpp shell/Settings.h
)
target_sources(wordfolio_ui PRIVATE
    shell/Help.cpp shell/Help.h
    shell/LongOperation.cpp shell/LongOperation.h
    shell/Main.cpp shell/Main.h
    shell/RecentFiles.cpp shell/RecentFiles.h
    shell/ToolbarIcons.cpp shell/ToolbarIcons.h
    shell/frmMain.cpp shell/frmMain.h
    shell/ui/AppIcons.cpp shell/ui/AppIcons.h
    shell/ui/Associate.cpp shell/ui/Associate.h
    shell/ui/frmAssociate.cpp shell/ui/frmAssociate.h
)
target_sources(wordfolio_core PRIVATE
    shell/PictureLayout.cpp shell/PictureLayout.h
)
target_sources(wordfolio_ui PRIVATE
    shell/ui/AboutPictures.cpp shell/ui/AboutPictures.h
    shell/ui/HelpCommands.cpp shell/ui/HelpCommands.h
    shell/ui/frmAbout.cpp shell/ui/frmAbout.h
    shell/ui/FindPrintCommands.cpp shell/ui/FindPrintCommands.h
    shell/ui/OptionsCommands.cpp shell/ui/OptionsCommands.h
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
