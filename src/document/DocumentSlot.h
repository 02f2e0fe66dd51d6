// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/TestSelection.h"
#include "platform/WholeFile.h"

#include <QString>

// The per-dictionary state kept outside its window: one row of the open-document table. The
// undo history lives with the window (frmDictionary::history).
struct DocumentSlot {
    // No dictionary holds the slot. A flag, not a path text: any text is a possible file name.
    bool free = true;
    QString path;         // empty for a free slot and for a dictionary without a file
    bool changed = false; // unsaved changes
    QString lastSavedBy;
    FileStamp onDisk; // the file as this program last read or wrote it
    QString source; // the word list file (KVTML, CSV, ...) the dictionary was read from, if any
    TestSelection test;

    bool isFree() const { return free; }
};
