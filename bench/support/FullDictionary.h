// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTemporaryDir;

// The dictionary the window benchmarks work on, as a file: 10 000 entries in ten languages
// ("Language 1" to "Language 10") of short words, some accented, 40 entries to a page. It is
// written into dir on the first call; later calls give the same path.
QString fullDictionaryFile(const QTemporaryDir &dir);
