// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Replaces a file with new contents: the bytes go to a temporary file beside it, which is synced,
// given the old file's owner, group and mode, renamed over the old file, and the folder synced,
// so that a failure, a kill or a power cut leaves the old file or the new one, whole.
//
// Where the folder cannot be written but the file can, no temporary file can be made beside it
// and the file is written in place. A complete copy of the old file is then kept first in the
// user's state folder (keptCopiesFolder()) and removed once the new contents are written; a copy
// left behind by an interrupted write is listed by keptCopies() at the next start.
struct WholeFileWrite {
    bool ok = false;
    QString errorString;
};

WholeFileWrite writeWholeFile(const QString &path, const QByteArray &bytes);

// The old contents of a file whose write in place did not finish.
struct KeptCopy {
    QString originalPath; // the file that was being written
    QString copyPath;     // the copy of it as it was before
    QDateTime kept;       // when the copy was made
};

// $XDG_STATE_HOME/Wordfolio (by default ~/.local/state/Wordfolio).
QString keptCopiesFolder();
// The copies left behind, oldest first, of files that are neither their old nor their new
// contents. A copy of a write that finished, or had not begun, is removed on the way, and so is
// a half-made copy (older than a minute, so not one being made now).
QList<KeptCopy> keptCopies();
// Writes the copy back over its file and removes it; the copy stays when that fails.
WholeFileWrite restoreKeptCopy(const KeptCopy &copy);
// No longer lists the copy; the copy itself stays in the state folder for the user, under the
// name returned.
QString releaseKeptCopy(const KeptCopy &copy);

// What identifies one version of a file on disk: another program that writes the file changes
// its size, its modification time or (replacing it) its inode.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &) const = default;
};
