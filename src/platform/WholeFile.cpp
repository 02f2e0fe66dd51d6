#include "platform/WholeFile.h"

#include <QSaveFile>

WholeFileWrite writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // A folder that cannot be written leaves no room for the temporary file of an atomic
    // replacement; a file that can be written there is then written in place.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that every byte passes the failure check of QSaveFile::write: a buffered
    // remainder would be flushed by commit(), which does not notice when that flush falls short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    // A full disk first cuts a write short without an error; the next write then fails with the
    // system's reason ("No space left on device").
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return {false, reason};
        }
        done += n;
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}
