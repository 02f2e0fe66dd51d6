# Sources of src/platform: the thin layer over the operating system, and how the settings store's
# texts are read as the program's values.
target_sources(wordfolio_core PRIVATE
    platform/FileTypeRegistry.cpp platform/FileTypeRegistry.h
    platform/Process.cpp platform/Process.h
    platform/ProgramFolder.cpp platform/ProgramFolder.h
    platform/ProgramLauncher.cpp platform/ProgramLauncher.h
    platform/QtTranslations.cpp platform/QtTranslations.h
    platform/RandomSource.cpp platform/RandomSource.h
    platform/SettingValue.cpp platform/SettingValue.h
    platform/Settings.cpp platform/Settings.h
    platform/SettingsStore.cpp platform/SettingsStore.h
    platform/SystemLanguage.cpp platform/SystemLanguage.h
    platform/WholeFile.cpp platform/WholeFile.h
    platform/Windows1252.cpp platform/Windows1252.h
    platform/WindowPlacement.cpp platform/WindowPlacement.h
)
target_sources(wordfolio_ui PRIVATE
    platform/ui/Printer.cpp platform/ui/Printer.h
    platform/ui/Clipboard.cpp platform/ui/Clipboard.h
    platform/ui/FileDialog.cpp platform/ui/FileDialog.h
    platform/ui/FontDialog.cpp platform/ui/FontDialog.h
    platform/ui/MessageBox.cpp platform/ui/MessageBox.h
    platform/ui/ToolbarIcons.cpp platform/ui/ToolbarIcons.h
    platform/ui/Twips.cpp platform/ui/Twips.h
    platform/ui/AnswerSound.cpp platform/ui/AnswerSound.h
    platform/ui/DesktopOpener.cpp platform/ui/DesktopOpener.h
    platform/ui/WaitCursor.h
)
