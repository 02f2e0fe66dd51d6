#pragma once

#include "document/TestSelection.h"
#include "document/UndoRecord.h"
#include "platform/WholeFile.h"

#include <QLatin1String>
#include <QString>

// The per-dictionary state kept outside its window: one row of the open-document table.
struct DocumentSlot {
    // The path of a slot that no dictionary holds.
    static constexpr QLatin1String FreePath{"leeg"};

    QString path = FreePath; // FreePath when free; empty for a dictionary without a file
    bool changed = false;    // unsaved changes
    QString lastSavedBy;
    FileStamp onDisk; // the file as this program last read or wrote it
    QString source; // the word list file (KVTML, CSV, ...) the dictionary was read from, if any
    UndoRecord undo;
    TestSelection test;

    bool isFree() const { return path == FreePath; }
};
