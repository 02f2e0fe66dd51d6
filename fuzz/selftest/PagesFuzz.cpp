// SPDX-License-Identifier: GPL-3.0-or-later
// The pages box of the test options: whatever is pasted into it, and the page cells of any
// dictionary it is matched against.
#include "selftest/TestPages.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));

    // What the box keeps of pasted text stays the same when it is pasted again.
    const QString kept = filterPagesText(text);
    if (filterPagesText(kept) != kept)
        std::abort();

    for (const QString &list : {text, kept}) {
        const PageListReading reading = GetTestPages(list);
        if (!reading.ok) {
            // The part that cannot be read lies within the text, and nothing is listed.
            if (reading.badStart < 0 || reading.badLength < 0 || reading.badStart + reading.badLength > list.size()
                || !reading.pages.isEmpty())
                std::abort();
            continue;
        }
        // Ranges in increasing order and apart, each holding its own ends.
        const auto less = [](const QString &a, const QString &b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        };
        const QList<PageList::Range> &ranges = reading.pages.ranges();
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            const PageList::Range &r = ranges.at(i);
            if (r.first.isEmpty() || r.last.isEmpty() || less(r.last, r.first) || !reading.pages.contains(r.first)
                || !reading.pages.contains(r.last))
                std::abort();
            if (i > 0 && !less(ranges.at(i - 1).last, r.first))
                std::abort();
        }
        // Any text as a page cell is looked up without harm.
        reading.pages.contains(text);
    }
    return 0;
}
