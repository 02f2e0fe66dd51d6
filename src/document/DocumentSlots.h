// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/DocumentLimits.h"
#include "document/DocumentSlot.h"

#include <QString>

#include <array>
#include <optional>

// The open-document table: five slots, numbered 0 to 4, one per open dictionary window, plus
// the active slot and the counter behind the captions of new windows. Process-wide, like App().
// These are the core rules of claiming and releasing; the window routines built on them create
// and close the windows and switch the document commands.
class DocumentSlots
{
public:
    static constexpr int SlotCount = DocumentLimits::MaxDocuments;

    struct Claim {
        int slot = 0;    // the slot now active
        int counter = 0; // UntitledCounter after the claim: the caption is "Dictionary" + counter
    };

    // Takes the lowest free slot and makes it active, fresh: no file (empty path), no last saver,
    // unchanged, test flags reset (pages text kept). Counts the window in
    // UntitledCounter. nullopt when every slot is taken.
    std::optional<Claim> claim();
    // Frees the slot (marked free, path and changed flag dropped). Returns true when no
    // dictionary is open any more. A free or invalid slot is left alone.
    bool release(int index);

    // The number of claimed slots, always derived from the slots' free flags.
    int OpenCount() const;
    bool limitReached() const { return OpenCount() >= DocumentLimits::MaxDocuments; }

    static bool isValidSlot(int index) { return index >= 0 && index < SlotCount; }
    DocumentSlot &slot(int index);
    const DocumentSlot &slot(int index) const;
    DocumentSlot &active() { return slot(ActiveSlot); }
    // The claimed slot whose file path equals path exactly, or -1 (not open; also for an empty
    // path, which names no file).
    int findOpenPath(const QString &path) const;

    int ActiveSlot = 0;      // keeps its last value after the last window closes
    int UntitledCounter = 0; // every window created in this run; never lowered

private:
    std::array<DocumentSlot, SlotCount> m_slots;
};

DocumentSlots &Documents();
