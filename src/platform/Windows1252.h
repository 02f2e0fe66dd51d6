// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte code page of every text file the program reads and writes.
// Decoding is total: each of the 256 bytes maps to one character (the five bytes the code page
// leaves undefined map to the C1 controls of the same value, as Windows does), so any file reads.
// Encoding writes "?" for a character the code page cannot hold.
namespace Windows1252 {

QString decode(QByteArrayView bytes);
// Whether every character of the text is one the code page holds, so encode keeps it.
bool canEncode(QStringView text);
QByteArray encode(QStringView text);
// Appends the encoded text to out, avoiding a temporary for writers that build one large buffer.
void encodeAppend(QStringView text, QByteArray &out);

// Straight between buffers, by table, for readers and writers of large files: decodeTo writes
// bytes.size() characters to out; encodeTo writes at most text.size() bytes to out and returns
// how many it wrote.
void decodeTo(QByteArrayView bytes, char16_t *out);
// The character of every byte, for loops that decode as they scan.
const char16_t *decodeTable();
qsizetype encodeTo(QStringView text, char *out);

} // namespace Windows1252
