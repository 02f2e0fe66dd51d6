// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>
#include <unistd.h>

// Lets this process map at most `room` bytes more than it has mapped now, so that a large
// allocation fails as it does on a machine without the memory: malloc returns null and new
// throws std::bad_alloc. The limit lasts as long as the object. AddressSanitizer reserves its
// shadow memory up front and cannot run under such a limit, so a sanitized build has none.
#if defined(__SANITIZE_ADDRESS__)
#define WORDFOLIO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WORDFOLIO_ADDRESS_SANITIZER 1
#endif
#endif

class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 room)
    {
#ifdef WORDFOLIO_ADDRESS_SANITIZER
        Q_UNUSED(room);
#else
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        const qint64 mapped = statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
        if (mapped <= 0)
            return;
        rlimit lowered = m_old;
        lowered.rlim_cur = rlim_t(mapped + room);
        m_active = setrlimit(RLIMIT_AS, &lowered) == 0;
#endif
    }
    ~AddressSpaceLimit()
    {
        if (m_active)
            setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;
    bool isActive() const { return m_active; }

private:
    rlimit m_old{};
    bool m_active = false;
};
