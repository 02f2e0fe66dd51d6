#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file with new contents through QSaveFile: the old file stays byte for byte unless
// the whole new one was written and committed. Only a writable file in a folder that cannot be
// written is written in place, as no temporary file can be made beside it.
struct WholeFileWrite {
    bool ok = false;
    QString errorString;
};

WholeFileWrite writeWholeFile(const QString &path, const QByteArray &bytes);
