#pragma once

#include <QByteArrayView>
#include <QString>

// The text of a word list made by another program. Such files come as UTF-8 (with or without a
// byte-order mark), as UTF-16 with a byte-order mark (a spreadsheet's "Unicode text"), or in the
// Windows code page of an older program. Bytes that are not valid UTF-8 are read as
// Windows-1252, which every byte sequence is, so decoding never fails.
enum class TextEncoding { Utf8, Utf8WithBom, Utf16, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText decodeText(QByteArrayView bytes);
