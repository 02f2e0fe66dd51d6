// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Names every copy that an interrupted write in place left in the state folder and offers to put
// it back over its file. No keeps the copy where it is and says so; it is not asked again.
void OfferKeptCopies(QWidget *parent);
