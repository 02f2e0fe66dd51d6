// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QLatin1String kKeptMark(".kept-");
const QLatin1String kOriginSuffix(".origin");

QString reason(int error)
{
    return qt_error_string(error);
}

// An open file descriptor, closed once.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now: close() may report a write that failed late (NFS, a full disk).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Writes all of bytes from offset 0; errno tells why not. A full disk first cuts a write short
// without an error; the next write then fails with the system's reason.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Makes a rename or an unlink in the folder last through a power cut.
void syncFolder(const QByteArray &folder)
{
    const Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

mode_t newFileMode()
{
    // Read where the kernel shows it: setting the umask to ask for it would change it for every
    // thread for a moment.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return 0666 & ~mode_t(mask);
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

enum class Outcome { Written, Failed, NoRoomBeside };

// The atomic replacement. NoRoomBeside: the folder does not let a temporary file be made.
Outcome replaceFile(const QByteArray &path, const QByteArray &bytes, const struct stat *old, int &error)
{
    QByteArray temporary = path + ".XXXXXX";
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = errno;
        return (error == EACCES || error == EPERM || error == EROFS) ? Outcome::NoRoomBeside : Outcome::Failed;
    }
    auto fail = [&](int why) {
        error = why;
        ::unlink(temporary.constData());
        return Outcome::Failed;
    };
    // The owner first: changing it clears the set-id bits that the mode then sets again. Only
    // root may give a file away; anyone else keeps at least the group where they belong to it.
    const bool otherOwner = old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid());
    if (otherOwner && ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
        // Where not even the group can be kept, the new file is the writer's, as any it makes.
        [[maybe_unused]] const int groupKept = ::fchown(fd.get(), uid_t(-1), old->st_gid);
    }
    if (::fchmod(fd.get(), old ? (old->st_mode & 07777) : newFileMode()) != 0)
        return fail(errno);
    if (!writeAll(fd.get(), bytes))
        return fail(errno);
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    if (!fd.close())
        return fail(errno);
    if (::rename(temporary.constData(), path.constData()) != 0)
        return fail(errno);
    syncFolder(folderOf(path));
    return Outcome::Written;
}

QByteArray keptFolderName()
{
    return QFile::encodeName(keptCopiesFolder());
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Keeps a complete copy of old in the state folder; the marker beside it, written last, holds
// the digest of the new contents and names the file it belongs to. Returns the copy's path,
// empty with error set when that failed.
QByteArray keepCopy(const QString &original, const QByteArray &old, const QByteArray &fresh, int &error)
{
    const QByteArray folder = keptFolderName();
    if (!QDir().mkpath(QFile::decodeName(folder))) {
        error = EACCES;
        return {};
    }
    QByteArray copy = folder + '/' + QFile::encodeName(QFileInfo(original).fileName()) + kKeptMark.data()
                      + "XXXXXX";
    Descriptor fd(::mkostemp(copy.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        error = errno;
        return {};
    }
    if (!writeAll(fd.get(), old) || ::fsync(fd.get()) != 0 || !fd.close()) {
        error = errno;
        ::unlink(copy.constData());
        return {};
    }
    if (replaceFile(copy + kOriginSuffix.data(), digest(fresh) + '\n' + original.toUtf8(), nullptr, error)
        != Outcome::Written) {
        ::unlink(copy.constData());
        return {};
    }
    return copy;
}

void removeCopy(const QByteArray &copy)
{
    // The marker first: a copy without one is only a leftover, never offered.
    ::unlink(QByteArray(copy + kOriginSuffix.data()).constData());
    ::unlink(copy.constData());
    syncFolder(folderOf(copy));
}

WholeFileWrite writeInPlace(const QString &original, const QByteArray &path, const QByteArray &bytes)
{
    Descriptor fd(::open(path.constData(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0)
        return {false, reason(errno)};
    QFile reader;
    if (!reader.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {false, reader.errorString()};
    const QByteArray old = reader.readAll();
    if (reader.error() != QFileDevice::NoError)
        return {false, reader.errorString()};
    reader.close();

    int error = 0;
    const QByteArray copy = keepCopy(original, old, bytes, error);
    if (copy.isEmpty())
        return {false, reason(error)};

    // No O_TRUNC: the file is never empty on the way, and its end is cut off once the new
    // contents are all there.
    if (writeAll(fd.get(), bytes) && ::ftruncate(fd.get(), off_t(bytes.size())) == 0 && ::fsync(fd.get()) == 0
        && fd.close()) {
        removeCopy(copy);
        return {true, QString()};
    }
    const int failure = errno;
    // Put the old contents back where the disk lets it; otherwise the copy stays for the next start.
    if (fd.get() >= 0 && writeAll(fd.get(), old) && ::ftruncate(fd.get(), off_t(old.size())) == 0
        && ::fsync(fd.get()) == 0)
        removeCopy(copy);
    return {false, reason(failure)};
}

} // namespace

WholeFileWrite writeWholeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return {false, reason(ENOENT)};
    QByteArray target = QFile::encodeName(path);
    struct stat old {};
    bool exists = ::stat(target.constData(), &old) == 0;
    // A link is followed, so the file it names gets the new contents and the link stays.
    struct stat link {};
    if (exists && ::lstat(target.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        target = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    if (exists && !S_ISREG(old.st_mode)) {
        // A device or a pipe cannot be replaced; it is written to as it is.
        const Descriptor fd(::open(target.constData(), O_WRONLY | O_CLOEXEC));
        if (fd.get() < 0 || !writeAll(fd.get(), bytes))
            return {false, reason(errno)};
        return {true, QString()};
    }

    int error = 0;
    switch (replaceFile(target, bytes, exists ? &old : nullptr, error)) {
    case Outcome::Written:
        return {true, QString()};
    case Outcome::NoRoomBeside:
        if (exists)
            return writeInPlace(QFile::decodeName(target), target, bytes);
        break;
    case Outcome::Failed:
        break;
    }
    return {false, reason(error)};
}

QString keptCopiesFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QLatin1String("/.local/state");
    return state + QLatin1String("/Wordfolio");
}

QList<KeptCopy> keptCopies()
{
    QList<KeptCopy> result;
    const QDir folder(keptCopiesFolder());
    const QStringList names = folder.entryList({u'*' + kKeptMark + u'*'}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString copyPath = folder.filePath(name);
        if (name.endsWith(kOriginSuffix)) {
            const QString copy = copyPath.chopped(kOriginSuffix.size());
            QFile marker(copyPath);
            if (!QFileInfo(copy).isFile()) {
                QFile::remove(copyPath);
                continue;
            }
            if (!marker.open(QIODevice::ReadOnly))
                continue;
            const QByteArray fresh = marker.readLine().trimmed();
            const QString original = QString::fromUtf8(marker.readAll());
            if (original.isEmpty())
                continue;
            // Nothing to put back when the write did finish, or had not changed the file yet.
            QFile now(original);
            if (now.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = now.readAll();
                QFile old(copy);
                if (digest(bytes) == fresh || (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)) {
                    removeCopy(QFile::encodeName(copy));
                    continue;
                }
            }
            result.append({original, copy, QFileInfo(copyPath).lastModified()});
            continue;
        }
        // A copy without its marker: the write it was made for never began.
        const qsizetype mark = name.lastIndexOf(kKeptMark);
        const bool made = name.size() - mark == kKeptMark.size() + 6;
        if (made && !names.contains(name + kOriginSuffix)
            && QFileInfo(copyPath).lastModified().secsTo(QDateTime::currentDateTime()) > 60)
            QFile::remove(copyPath);
    }
    std::sort(result.begin(), result.end(), [](const KeptCopy &a, const KeptCopy &b) { return a.kept < b.kept; });
    return result;
}

WholeFileWrite restoreKeptCopy(const KeptCopy &copy)
{
    QFile file(copy.copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return {false, file.errorString()};
    const QByteArray bytes = file.readAll();
    file.close();
    const WholeFileWrite written = writeWholeFile(copy.originalPath, bytes);
    if (written.ok)
        removeCopy(QFile::encodeName(copy.copyPath));
    return written;
}

QString releaseKeptCopy(const KeptCopy &copy)
{
    // words.vcb.kept-AbC123 becomes words.kept-AbC123.vcb, which opens by its type.
    const QFileInfo original(copy.originalPath);
    const QString name = QFileInfo(copy.copyPath).fileName();
    const QString mark = name.mid(name.lastIndexOf(kKeptMark));
    QString released = QFileInfo(copy.copyPath).dir().filePath(original.completeBaseName() + mark);
    released += u'.' + (original.suffix().isEmpty() ? u"copy"_s : original.suffix());
    if (!QFile::rename(copy.copyPath, released))
        released = copy.copyPath;
    QFile::remove(copy.copyPath + kOriginSuffix);
    syncFolder(folderOf(QFile::encodeName(copy.copyPath)));
    return released;
}

FileStamp FileStamp::of(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_dev),
            quint64(st.st_ino)};
}
