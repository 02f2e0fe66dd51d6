// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Windows1252.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte's character, and every UTF-16 unit's byte ("?" where the code page has none).
struct Tables {
    std::array<char16_t, 256> decode{};
    std::array<char, 65536> encode{};

    Tables()
    {
        for (int b = 0; b < 256; ++b)
            decode[size_t(b)] = (b >= 0x80 && b < 0xA0) ? kHigh[size_t(b - 0x80)] : char16_t(b);
        encode.fill('?');
        for (int b = 0; b < 256; ++b)
            encode[decode[size_t(b)]] = char(b);
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

} // namespace

namespace Windows1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeTo(bytes, reinterpret_cast<char16_t *>(text.data()));
    return text;
}

bool canEncode(QStringView text)
{
    const std::array<char, 65536> &table = tables().encode;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80 && table[c] == '?')
            return false;
    }
    return true;
}

void encodeAppend(QStringView text, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    out.resize(start + encodeTo(text, out.data() + start));
}

const char16_t *decodeTable()
{
    return tables().decode.data();
}

void decodeTo(QByteArrayView bytes, char16_t *out)
{
    const std::array<char16_t, 256> &table = tables().decode;
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = table[in[i]];
}

qsizetype encodeTo(QStringView text, char *out)
{
    const std::array<char, 65536> &table = tables().encode;
    const char16_t *in = text.utf16();
    const qsizetype n = text.size();
    qsizetype written = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[written++] = char(c);
            continue;
        }
        // A surrogate pair is one character outside the code page: one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
            ++i;
        out[written++] = table[c];
    }
    return written;
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    encodeAppend(text, out);
    return out;
}

} // namespace Windows1252
