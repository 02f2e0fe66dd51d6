// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include "platform/SettingsFile.h"
#include "platform/WholeFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Which file is on disk: a replace, a write in place or an edit each change one of these.
struct DiskState {
    bool exists = false;
    int error = 0; // errno of a stat that failed for another reason than a missing file
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const DiskState &o) const
    {
        return exists == o.exists && error == o.error && device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

DiskState diskState(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return DiskState{false, errno == ENOENT ? 0 : errno};
    return DiskState{true, 0, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct Change {
    QString section;
    QString key;
    QString text;
};

struct Store {
    bool loaded = false;
    SettingsFile file;
    DiskState disk;
    // The file is there but could not be read: it is never written over, since that would drop
    // every value it holds.
    QString readError;
    QList<Change> pending; // changed in memory, not yet in the file
    QString refused;       // a name refused in the open batch
    int depth = 0;         // open batches
};

Store &store()
{
    static Store value;
    return value;
}

// Reads the file as it is now; readError tells why when it cannot be.
SettingsFile readFile(const QString &path, DiskState &disk, QString &readError)
{
    readError.clear();
    disk = diskState(path);
    if (!disk.exists) {
        if (disk.error != 0)
            readError = QString::fromLocal8Bit(std::strerror(disk.error));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        readError = file.errorString();
        return {};
    }
    const QByteArray bytes = file.read(SettingsFile::MaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        readError = file.errorString();
        return {};
    }
    if (bytes.size() > SettingsFile::MaxBytes) {
        readError = QString::fromLocal8Bit(std::strerror(EFBIG));
        return {};
    }
    return SettingsFile::parse(bytes);
}

Store &loaded()
{
    Store &s = store();
    if (!s.loaded) {
        s.file = readFile(SettingsStore::filePath(), s.disk, s.readError);
        if (!s.readError.isEmpty())
            qWarning().noquote() << "Wordfolio: the settings file" << SettingsStore::filePath()
                                 << "cannot be read:" << s.readError;
        s.loaded = true;
    }
    return s;
}

SettingsStore::WriteResult failed(const QString &reason)
{
    qWarning().noquote() << "Wordfolio: the settings could not be written to" << SettingsStore::filePath() << "-"
                         << reason;
    return {false, reason};
}

// Writes the pending changes over what the file holds now.
SettingsStore::WriteResult writePending()
{
    Store &s = loaded();
    if (s.pending.isEmpty())
        return {};
    const QString path = SettingsStore::filePath();
    const DiskState now = diskState(path);
    if (!(now == s.disk) || !s.readError.isEmpty()) {
        // Changed on disk since it was read (or unreadable then): take in what is there now.
        SettingsFile current = readFile(path, s.disk, s.readError);
        if (!s.readError.isEmpty())
            return failed(s.readError);
        for (const Change &change : std::as_const(s.pending))
            current.setValue(change.section, change.key, change.text);
        s.file = std::move(current);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const WholeFileWrite written = writeWholeFile(path, s.file.serialize());
    if (!written.ok)
        return failed(written.errorString);
    s.disk = diskState(path);
    s.pending.clear();
    return {};
}

} // namespace

namespace SettingsStore {

QString filePath()
{
    // The freedesktop.org base directory rules: a relative XDG_CONFIG_HOME is ignored.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = !configHome.isEmpty() && QDir::isAbsolutePath(configHome)
                             ? configHome
                             : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Wordfolio/Wordfolio.conf");
}

QString read(const QString &section, const QString &key, const QString &defaultText)
{
    return loaded().file.value(section, key).value_or(defaultText);
}

bool contains(const QString &section, const QString &key)
{
    return loaded().file.value(section, key).has_value();
}

QStringList storedKeys()
{
    return loaded().file.keys();
}

WriteResult write(const QString &section, const QString &key, const QString &text)
{
    Store &s = loaded();
    if (!SettingsFile::isStorableName(section) || !SettingsFile::isStorableName(key)) {
        const QString reason = QStringLiteral("\"%1\" / \"%2\" cannot be stored as a setting name").arg(section, key);
        if (s.depth > 0 && s.refused.isEmpty())
            s.refused = reason;
        return failed(reason);
    }
    const bool changed = s.file.setValue(section, key, text);
    auto same = [&](const Change &c) { return c.section == section && c.key == key; };
    const auto waiting = std::find_if(s.pending.begin(), s.pending.end(), same);
    if (waiting != s.pending.end())
        waiting->text = text;
    else if (changed)
        s.pending.append(Change{section, key, text});
    if (s.depth > 0)
        return {};
    return writePending();
}

WriteResult deleteAll()
{
    Store &s = store();
    s.pending.clear();
    s.refused.clear();
    s.file = SettingsFile();
    s.readError.clear();
    s.loaded = true;
    const QString path = filePath();
    WriteResult result;
    QFile file(path);
    if (file.exists() && !file.remove()) {
        // A folder that cannot be written: the file itself may still be emptied.
        const WholeFileWrite emptied = writeWholeFile(path, QByteArray());
        if (!emptied.ok)
            result = failed(emptied.errorString);
    }
    s.disk = diskState(path);
    return result;
}

WriteResult flush()
{
    return writePending();
}

void reload()
{
    Store &s = store();
    s.loaded = false;
    s.pending.clear();
    s.refused.clear();
}

Batch::Batch()
{
    ++store().depth;
}

Batch::~Batch()
{
    commit();
}

WriteResult Batch::commit()
{
    if (!m_open)
        return {};
    m_open = false;
    Store &s = store();
    if (--s.depth > 0)
        return s.refused.isEmpty() ? WriteResult{} : WriteResult{false, s.refused};
    WriteResult result = writePending();
    if (result.ok && !s.refused.isEmpty())
        result = {false, s.refused};
    s.refused.clear();
    return result;
}

} // namespace SettingsStore
