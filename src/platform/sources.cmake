# The thin layer over the operating system. Core pieces need QtCore only.
target_sources(wordfolio_core PRIVATE
    platform/FileTypeRegistry.cpp platform/FileTypeRegistry.h
    platform/Process.cpp platform/Process.h
    platform/ProgramFolder.cpp platform/ProgramFolder.h
    platform/ProgramLauncher.cpp platform/ProgramLauncher.h
    platform/RandomSource.cpp platform/RandomSource.h
    platform/SettingsStore.cpp platform/SettingsStore.h
    platform/SystemLanguage.cpp platform/SystemLanguage.h
    platform/Windows1252.cpp platform/Windows1252.h
)
target_sources(wordfolio_ui PRIVATE
    platform/Clipboard.cpp platform/Clipboard.h
    platform/FileDialog.cpp platform/FileDialog.h
    platform/FontDialog.cpp platform/FontDialog.h
    platform/MessageBox.cpp platform/MessageBox.h
    platform/Printer.cpp platform/Printer.h
    platform/Twips.cpp platform/Twips.h
)
target_sources(wordfolio_ui PRIVATE
    platform/ui/DesktopOpener.cpp platform/ui/DesktopOpener.h
)
