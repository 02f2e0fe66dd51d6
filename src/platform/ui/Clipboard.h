#pragma once

#include <QString>

// The system clipboard, as plain text: clear, put text, get text (empty when it holds none).
namespace Clipboard {

void clear();
void setText(const QString &text);
QString text();

} // namespace Clipboard
