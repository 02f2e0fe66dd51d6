#pragma once

#include "document/ImportedDictionary.h"

#include <QByteArray>
#include <QString>

// The whole file of a word list, or CannotOpen with the system's reason. Which format a file
// is, and how its bytes are read and written, is kept in WordListFormats.h; an exported file is
// written with writeWholeFile (platform/WholeFile.h).
ImportResult<QByteArray> readExchangeFile(const QString &path);
