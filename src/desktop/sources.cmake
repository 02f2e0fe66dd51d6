# SPDX-License-Identifier: GPL-3.0-or-later
# Sources of src/desktop: what talks to the desktop around the program. The file-type
# registration, the plug-ins named in the settings and where the help pages live (core); the
# association question and the program's icons, help and tour opening, and the printer (ui).
set(desktop_core
    FileTypeRegistry.cpp FileTypeRegistry.h
    HelpPages.cpp HelpPages.h
    PlugIns.cpp PlugIns.h
)
set(desktop_ui
    ui/AppIcons.cpp ui/AppIcons.h
    ui/Associate.cpp ui/Associate.h
    ui/frmAssociate.cpp ui/frmAssociate.h
    ui/Help.cpp ui/Help.h
    ui/HelpViewer.cpp ui/HelpViewer.h
    ui/Printer.cpp ui/Printer.h
)
