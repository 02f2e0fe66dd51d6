#include "platform/WholeFile.h"

#include <QSaveFile>

WholeFileWrite writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // A folder that cannot be written leaves no room for the temporary file of an atomic
    // replacement; a file that can be written there is then written in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, QString()};
}
