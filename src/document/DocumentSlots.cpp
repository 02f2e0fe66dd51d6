// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/DocumentSlots.h"

#include <algorithm>

std::optional<DocumentSlots::Claim> DocumentSlots::claim()
{
    const auto it = std::find_if(m_slots.begin(), m_slots.end(), [](const DocumentSlot &s) { return s.isFree(); });
    if (it == m_slots.end())
        return std::nullopt;
    it->free = false;
    it->path.clear();
    it->lastSavedBy.clear();
    it->source.clear();
    it->changed = false;
    it->test.resetFlags();
    ActiveSlot = int(it - m_slots.begin());
    ++UntitledCounter;
    return Claim{ActiveSlot, UntitledCounter};
}

bool DocumentSlots::release(int index)
{
    if (isValidSlot(index) && !m_slots[index].isFree()) {
        DocumentSlot &s = m_slots[index];
        s.free = true;
        s.path.clear();
        s.changed = false;
    }
    return OpenCount() == 0;
}

int DocumentSlots::OpenCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const DocumentSlot &s) { return !s.isFree(); }));
}

DocumentSlot &DocumentSlots::slot(int index)
{
    Q_ASSERT(isValidSlot(index));
    return m_slots.at(index);
}

const DocumentSlot &DocumentSlots::slot(int index) const
{
    Q_ASSERT(isValidSlot(index));
    return m_slots.at(index);
}

int DocumentSlots::findOpenPath(const QString &path) const
{
    if (path.isEmpty())
        return -1;
    for (int i = 0; i < SlotCount; ++i) {
        if (!m_slots[i].isFree() && m_slots[i].path == path)
            return i;
    }
    return -1;
}

DocumentSlots &Documents()
{
    static DocumentSlots table;
    return table;
}
