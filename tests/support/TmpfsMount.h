// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A tmpfs of the given size mounted on a folder for as long as the object lives (needs root):
// a disk that fills up, or one remounted read-only, as the faults really come.
class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, int kilobytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    bool remountReadOnly();

private:
    QString m_folder;
    bool m_mounted = false;
};
