// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextDocument;

namespace Tour {

// The page files: "Tour", the language digit, the page digit and ".rtf", in the tour's own folder
// (Tour00.rtf to Tour09.rtf in English, Tour10.rtf to Tour19.rtf in Dutch).
namespace TourPages {

constexpr qint16 PageCount = 10;
// Far above any page of ours; a larger file is not read.
constexpr qint64 MaxFileSize = 1024 * 1024;

QString fileName(qint16 language, qint16 page);

// The folder of the pages for the Tour program in programFolder: that folder itself, or for an
// installed copy (<prefix>/lib/wordfolio/Tour) the shared data's <prefix>/share/wordfolio/Tour.
QString folderFor(const QString &programFolder);

// Shows the page in document. Returns false, leaving the document empty, when the file is
// missing, cannot be read, is too large or is not RTF.
bool load(const QString &folder, qint16 language, qint16 page, QTextDocument *document);

} // namespace TourPages

} // namespace Tour
