# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/platform: the thin layer over the operating system, and how the settings store's
# texts are read as the program's values.
set(platform_core
    DesktopHandlers.cpp DesktopHandlers.h
    Process.cpp Process.h
    Paths.cpp Paths.h
    ProgramFolder.cpp ProgramFolder.h
    ProgramLauncher.cpp ProgramLauncher.h
    QtTranslations.cpp QtTranslations.h
    RandomSource.cpp RandomSource.h
    SettingValue.cpp SettingValue.h
    Settings.cpp Settings.h
    SettingsFile.cpp SettingsFile.h
    SettingsStore.cpp SettingsStore.h
    SystemLanguage.cpp SystemLanguage.h
    WholeFile.cpp WholeFile.h
    WindowPlacement.cpp WindowPlacement.h
    Windows1252.cpp Windows1252.h
)
set(platform_ui
    ui/AnswerSound.cpp ui/AnswerSound.h
    ui/Clipboard.cpp ui/Clipboard.h
    ui/DesktopOpener.cpp ui/DesktopOpener.h
    ui/FileDialog.cpp ui/FileDialog.h
    ui/FontDialog.cpp ui/FontDialog.h
    ui/IconCachingStyle.cpp ui/IconCachingStyle.h
    ui/MessageBox.cpp ui/MessageBox.h
    ui/ToolbarIcons.cpp ui/ToolbarIcons.h
    ui/Twips.cpp ui/Twips.h
    ui/WaitCursor.h
)
# Where an installed copy keeps its programs and its shared data below the prefix.
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/platform/ProgramFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    WORDFOLIO_INSTALL_DIR="${WORDFOLIO_INSTALL_DIR}" WORDFOLIO_DATA_INSTALL_DIR="${WORDFOLIO_DATA_INSTALL_DIR}")
