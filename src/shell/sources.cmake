# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/shell: start-up, the main window, its commands and its dialogs (options, About,
# tips, toolbars, the start-up dialog, the background picture).
set(shell_core
    CamelGesture.cpp CamelGesture.h
    PictureLayout.cpp PictureLayout.h
    ProgramInfo.cpp ProgramInfo.h
    RecentFilesList.cpp RecentFilesList.h
    TipsFile.cpp TipsFile.h
)
set(shell_ui
    ui/AboutPictures.cpp ui/AboutPictures.h
    ui/FindPrintCommands.cpp ui/FindPrintCommands.h
    ui/HelpCommands.cpp ui/HelpCommands.h
    ui/KeptCopies.cpp ui/KeptCopies.h
    ui/Main.cpp ui/Main.h
    ui/MemoryCommands.cpp ui/MemoryCommands.h
    ui/OptionsCommands.cpp ui/OptionsCommands.h
    ui/RecentFiles.cpp ui/RecentFiles.h
    ui/SettingsReport.cpp ui/SettingsReport.h
    ui/TestCommands.cpp ui/TestCommands.h
    ui/frmAbout.cpp ui/frmAbout.h
    ui/frmMain.cpp ui/frmMain.h
    ui/frmOptions.cpp ui/frmOptions.h
    ui/frmPicture.cpp ui/frmPicture.h
    ui/frmSelectFile.cpp ui/frmSelectFile.h
    ui/frmSplash.cpp ui/frmSplash.h
    ui/frmTip.cpp ui/frmTip.h
    ui/frmToolbars.cpp ui/frmToolbars.h
)
