// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DictionaryModel;

// The facts the properties dialog shows about an open dictionary.
struct DictionaryProperties {
    QString fileName;    // the file's name without its folder, or the "not saved" text
    QString filePath;    // the file's full path, or the "not saved" text
    QString wordCount;   // entries, as a plain decimal number
    QString languageCount;
    QString lastSavedBy; // as the file or the last save left it; may be empty

    friend bool operator==(const DictionaryProperties &, const DictionaryProperties &) = default;
};

// Gathers the properties of the dictionary held in model whose file is path (empty for a
// dictionary without a file). A dictionary without a file gets notSaved in both file fields;
// one whose file is no longer there (removed from disk since) gets gone.
DictionaryProperties ReadDictionaryProperties(const DictionaryModel &model, const QString &path,
                                              const QString &lastSavedBy, const QString &notSaved,
                                              const QString &gone);
