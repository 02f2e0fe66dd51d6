// SPDX-License-Identifier: GPL-3.0-or-later
// Clipboard text pasted into a dictionary: any program may have put it there.
#include "document/ClipboardFormat.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!ClipboardFormat::isEntries(text))
        return 0;
    const int columns = ClipboardFormat::columnCount(text);
    if (columns < 3 || columns > 11)
        return 0;
    const QList<QStringList> entries = ClipboardFormat::decodeEntries(text, columns);
    for (const QStringList &entry : entries) {
        if (entry.size() != columns)
            std::abort();
    }
    return 0;
}
