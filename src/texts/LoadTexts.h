// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills both records of ButtonTexts and SplashTexts: the splash and the first dialogs need them
// before the rest is loaded.
void LoadStartupTexts();

// Fills both records of every other text table.
void LoadInterfaceTexts();
