// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/TourPages.h"

#include "tour/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

namespace Tour::TourPages {

QString fileName(qint16 language, qint16 page)
{
    return QStringLiteral("Tour") + QString::number(language) + QString::number(page)
        + QStringLiteral(".rtf");
}

QString folderFor(const QString &programFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    const QString tail = QStringLiteral("/" WORDFOLIO_INSTALL_DIR "/Tour");
    if (!folder.endsWith(tail))
        return folder;
    return QDir::cleanPath(folder.chopped(tail.size()) + QStringLiteral("/" WORDFOLIO_DATA_INSTALL_DIR "/Tour"));
}

bool load(const QString &folder, qint16 language, qint16 page, QTextDocument *document)
{
    document->clear();
    QFile file(QDir(folder).filePath(fileName(language, page)));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return false;
    // read() rather than size(): a file that grows while we read stays within the limit.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize || file.error() != QFileDevice::NoError)
        return false;
    return RtfReader::read(bytes, document);
}

} // namespace Tour::TourPages
