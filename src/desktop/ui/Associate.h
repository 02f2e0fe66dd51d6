// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/FileTypeRegistry.h"

// The link between dictionary files and the program on the desktop: *.vcb files get the
// dictionary type, open with Dictionary and show the dictionary icon.
//
// CheckAssociation asks with frmAssociate when the desktop does not open *.vcb files with
// Wordfolio, through the installed entry or a per-user one (start-up calls it while the setting
// CheckExtension is 1). AssociateFileType makes this copy the user's default, writing per-user
// files only where the desktop has none of its own (FileTypeRegistry::registerForUser); it is
// false when a file could not be written.
void CheckAssociation();
// The question of frmAssociate itself, for a caller that has checked already.
void AskToAssociate();
bool AssociateFileType();
// What is registered for program (an absolute path): its desktop entry and the icons drawn at
// the theme's sizes.
FileTypeRegistry::Registration DesktopRegistration(const QString &program);
bool IsFileTypeAssociated();
