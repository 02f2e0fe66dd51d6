// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window whose texts come from the text tables. SetAPL copies them from the record of the
// active language into the controls; the window calls it when it loads, and the options dialog
// calls it on the windows that must follow a language switch at once.
class LanguageAware
{
public:
    virtual ~LanguageAware() = default;
    virtual void SetAPL() = 0;
};
