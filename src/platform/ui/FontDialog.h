// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <optional>

class QWidget;

// The font dialog, preset with a font; no result when the user cancels. Tests queue the fonts
// the dialog returns (an empty queue cancels).
namespace FontDialog {

std::optional<QFont> getFont(QWidget *parent, const QFont &initial);

void setTestMode(bool on);
void queueFont(const std::optional<QFont> &font);
void clear();

} // namespace FontDialog
