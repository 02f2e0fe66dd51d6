#pragma once

#include <QFont>

#include <optional>

class QWidget;

// The font dialog, preset with a font; no result when the user cancels. Tests queue the fonts
// the dialog returns (an empty queue cancels) and read how often it was asked.
namespace FontDialog {

std::optional<QFont> getFont(QWidget *parent, const QFont &initial);

void setTestMode(bool on);
void queueFont(const std::optional<QFont> &font);
int requests();
void clear();

} // namespace FontDialog
