// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SettingsStore.h"

class QWidget;

// Tells the user that the settings a dialog just confirmed could not be saved, naming the file
// and the reason; the values stay in use for this run. Nothing is shown when the write worked.
void ReportSettingsWrite(const SettingsStore::WriteResult &result, QWidget *parent);
