// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts/TextTable.h"

// File-dialog filters: a description and a pattern list separated by "|". Pass them
// through toQtFilter() before handing them to a QFileDialog.
struct FilterTextsRecord
{
    QString dictionaries; // 0
    QString sounds;       // 1
    QString pictures;     // 2
};

class FilterTexts : public TextTable<FilterTexts, FilterTextsRecord, 3>
{
public:
    static const Fields &fields();
    // Fills both records; called by LoadInterfaceTexts().
    static void fill();
};

// Turns a filter text ("Description (*.a)|*.a;*.b") into the form QFileDialog takes: the
// description without its own parenthesised pattern list, a blank, and the patterns after the
// bar in parentheses, separated by blanks: "Description (*.a *.b)". The patterns after the bar
// are the ones that filter, so they win over whatever the description shows. Several
// description|patterns pairs ("A|*.a|B|*.b") become several filters joined by ";;". A text
// without a bar, or a pair with no patterns, keeps its description as it is.
QString toQtFilter(const QString &filterText);
