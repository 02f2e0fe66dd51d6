// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;

// The system clipboard, as plain text: clear, put text, get text (empty when it holds none).
namespace Clipboard {

void clear();
void setText(const QString &text);
QString text();
// Calls handler, for as long as context lives, whenever the clipboard's content changes (in
// this program or another).
void whenChanged(QObject *context, const std::function<void()> &handler);

} // namespace Clipboard
