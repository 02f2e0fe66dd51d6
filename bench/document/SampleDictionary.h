// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

class DictionaryModel;

// A full dictionary for the benchmarks: 10 000 entries, ten languages, words of 5 to 12
// letters with some accented ones, pages 1 to 50. The same every run.
namespace SampleDictionary {

constexpr int EntryCount = 10000;
constexpr int LanguageCount = 10;

QStringList headers(int languages = LanguageCount);
QList<QStringList> entries(int languages = LanguageCount);
// The model holds the sample and nothing else.
void fill(DictionaryModel &model, int languages = LanguageCount);

} // namespace SampleDictionary
