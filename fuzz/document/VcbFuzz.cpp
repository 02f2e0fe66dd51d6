// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the .vcb reader: it must never crash, hang or read out of bounds, every
// entry it returns must have one cell per column, what it reads must write back and read
// again unchanged, and reading straight into cells must give the same as reading into lists,
// written back byte for byte the same from a model.
#include "document/VcbFormat.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkShape(const VcbReadResult &read, int capacity)
{
    check(read.entries.size() <= qMax(0, capacity));
    for (const QStringList &entry : read.entries)
        check(entry.size() == read.headers.size());
    if (read.status == VcbStatus::Ok || read.status == VcbStatus::EntryLimit)
        check(read.headers.size() >= DictionaryModel::MinColumns && read.headers.size() <= DictionaryModel::MaxColumns);
    else
        check(read.entries.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const VcbReadResult read = parseVcb(bytes);
    checkShape(read, DictionaryModel::MaxEntryCount);

    // The capacity of an import into a dictionary that already holds entries.
    const int capacity = size > 0 ? int(data[0] % 8) : 0;
    const VcbReadResult limited = parseVcb(bytes, capacity);
    checkShape(limited, capacity);
    check(limited.status == read.status || limited.status == VcbStatus::EntryLimit);

    if (read.ok()) {
        const VcbReadResult again = parseVcb(serializeVcb(read.lastSavedBy, read.headers, read.entries));
        check(again.ok());
        check(again.entries == read.entries);
        check(again.headers.size() == read.headers.size());
    }

    for (const int cap : {int(DictionaryModel::MaxEntryCount), capacity}) {
        const VcbReadResult lists = cap == capacity ? limited : read;
        VcbReadResult cells = parseVcbIntoCells(bytes, cap);
        check(cells.status == lists.status && cells.headers == lists.headers && cells.lastSavedBy == lists.lastSavedBy);
        check(cells.entries.isEmpty());
        check(cells.cells.rows() == lists.entries);
        if (lists.ok() || lists.status == VcbStatus::EntryLimit) {
            DictionaryModel model;
            model.replaceAll(DictionaryModel::makeColumns(lists.headers.at(0), lists.headers.mid(1)),
                             std::move(cells.cells));
            check(serializeVcb(lists.lastSavedBy, model) == serializeVcb(lists.lastSavedBy, lists.headers, lists.entries));
        }
    }
    return 0;
}
