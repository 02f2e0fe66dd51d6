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

} // namespace Windows1252
