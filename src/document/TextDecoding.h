// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// The text of a word list made by another program. Such files come as UTF-8 (with or without a
// byte-order mark), as UTF-16 with a byte-order mark (a spreadsheet's "Unicode text"), or in the
// Windows code page of an older program, and now and then as UTF-8 with a few bytes of the code
// page pasted in. Every valid UTF-8 sequence is read as UTF-8 and every other byte as
// Windows-1252, which every byte is, so decoding never fails and one stray byte garbles nothing
// but itself.
enum class TextEncoding {
    Utf8,
    Utf8WithBom,
    Utf16,
    Windows1252,        // no UTF-8 sequence of more than one byte, and bytes that are none
    Utf8AndWindows1252, // UTF-8 with some bytes that are not: those were read as Windows-1252
};

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype windowsBytes = 0; // the bytes read as Windows-1252
};

DecodedText decodeText(QByteArrayView bytes);

// UTF-8 bytes without a byte-order mark, read as decodeText reads them.
DecodedText decodeUtf8(QByteArrayView bytes);

// Valid UTF-8 as text with every character kept: unlike QString::fromUtf8, a byte-order mark
// at the start is the character U+FEFF, as anywhere else.
QString utf8Text(QByteArrayView bytes);

// Whether the bytes are UTF-8 throughout: no overlong form, surrogate or value beyond U+10FFFF.
bool isValidUtf8(QByteArrayView bytes);
// The bytes that decodeUtf8 reads as Windows-1252.
qsizetype windowsByteCount(QByteArrayView bytes);

// Whether a word list keeps the character: all but the control characters other than tab and
// the line breaks, the noncharacters U+FFFE and U+FFFF, and surrogates without their partner.
// XML 1.0 cannot hold these, so every word-list format leaves them out, in reading and in
// writing alike, and a dictionary comes back from each format as it went.
inline bool isKeptCharacter(char16_t c)
{
    return c >= 0x20 ? c < 0xFFFE : (c == u'\t' || c == u'\n' || c == u'\r');
}
bool holdsUnkeptCharacters(QStringView text);
QString withKeptCharacters(QStringView text);
