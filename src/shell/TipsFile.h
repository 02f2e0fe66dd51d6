// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class RandomSource;

// The tips of the day: a Windows-1252 text file in the program folder, "tips" followed by the
// interface language digit and ".txt", one tip per line. An empty line is an empty tip; there is
// no header and no comment syntax.
namespace TipsFile {

QString fileName(int language);

// The lines of the file in order. Lines end with CR LF; a lone LF or CR also ends a line (the
// file may have been edited elsewhere), and a line end at the very end adds no empty tip.
QStringList parse(QByteArrayView bytes);
// The tips of the file at path, or nothing when there is no such file or it cannot be read.
std::optional<QStringList> read(const QString &path);

// A tip number from 0 to count - 1; -1 when there are no tips.
int pick(int count, RandomSource &random);
// Another tip than current whenever there are two or more.
int pickNext(int count, int current, RandomSource &random);

} // namespace TipsFile
