// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editing state shared by the dictionary windows and the commands acting on the active one.
// Rows and columns are 0-based like the model's. The current entry belongs to each window
// (frmDictionary::currentEntry).
struct EditingState {
    bool listHasFocus = false; // the word list got the focus last (else an entry box did)
    int editBoxIndex = 0;      // the entry box that got the focus last (0 is the page box)
    int chosenColumn = 0;      // the column the column commands act on
};

EditingState &Editing();
