// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ImportedDictionary.h"

#include <QByteArray>
#include <QString>

// The whole file of a word list; CannotOpen with the system's reason, or TooLarge for a file
// beyond WordListMaxFileSize, which is not read. Which format a file
// is, and how its bytes are read and written, is kept in WordListFormats.h; an exported file is
// written with writeWholeFile (platform/WholeFile.h).
ImportResult<QByteArray> readExchangeFile(const QString &path);
