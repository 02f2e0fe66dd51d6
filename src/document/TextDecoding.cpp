// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/TextDecoding.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>

#include <cstring>

namespace {

bool startsWith(QByteArrayView bytes, QByteArrayView prefix)
{
    return bytes.size() >= prefix.size() && bytes.first(prefix.size()) == prefix;
}

// A surrogate without its partner is no character; it becomes the replacement character, as
// the UTF-8 decoder treats a broken sequence, so the text can be written as UTF-8 again.
QString withPairedSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The length of the valid UTF-8 sequence of more than one byte at p (before end), or 0.
int sequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char lead = p[0];
    const qsizetype left = end - p;
    const auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && continuation(p[1]) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(p[1]) || !continuation(p[2]))
            return 0;
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] >= 0xA0))
            return 0; // overlong, or a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3]))
            return 0;
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] >= 0x90))
            return 0; // overlong, or beyond U+10FFFF
        return 4;
    }
    return 0;
}

// Walks the bytes: ASCII and valid sequences are counted as UTF-8, every other byte as one of
// the code page. Calls ascii(begin, end) for runs of ASCII, sequence(p, length) and single(byte).
template<typename Ascii, typename Sequence, typename Single>
void walk(QByteArrayView bytes, Ascii ascii, Sequence sequence, Single single)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const auto *run = p;
        while (p < end && *p < 0x80)
            ++p;
        if (p > run)
            ascii(run, p);
        if (p == end)
            break;
        const int length = sequenceLength(p, end);
        if (length > 0) {
            sequence(p, length);
            p += length;
        } else {
            single(*p);
            ++p;
        }
    }
}

} // namespace

QString utf8Text(QByteArrayView bytes)
{
    qsizetype marks = 0;
    while (bytes.sliced(marks * 3).startsWith("\xEF\xBB\xBF"))
        ++marks;
    if (marks == 0)
        return QString::fromUtf8(bytes);
    return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(bytes.sliced(marks * 3));
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        // Eight ASCII bytes at a time: the common case of word lists in Western languages.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = sequenceLength(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

qsizetype windowsByteCount(QByteArrayView bytes)
{
    if (isValidUtf8(bytes))
        return 0;
    qsizetype count = 0;
    walk(
        bytes, [](const unsigned char *, const unsigned char *) {}, [](const unsigned char *, int) {},
        [&count](unsigned char) { ++count; });
    return count;
}

bool holdsUnkeptCharacters(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i;
        else if (!isKeptCharacter(c) || QChar::isSurrogate(c))
            return true;
    }
    return false;
}

QString withKeptCharacters(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
        } else if (isKeptCharacter(c) && !QChar::isSurrogate(c)) {
            out += text[i];
        }
    }
    return out;
}

DecodedText decodeUtf8(QByteArrayView bytes)
{
    if (isValidUtf8(bytes))
        return {utf8Text(bytes), TextEncoding::Utf8, 0};
    DecodedText decoded;
    bool multiByte = false;
    QString &text = decoded.text;
    text.reserve(bytes.size());
    const char16_t *const table = Windows1252::decodeTable();
    walk(
        bytes,
        [&text](const unsigned char *begin, const unsigned char *end) {
            text += QLatin1StringView(reinterpret_cast<const char *>(begin), end - begin);
        },
        [&text, &multiByte](const unsigned char *p, int length) {
            // The sequence is valid (walk checked it), so its value is its bits.
            char32_t c = p[0] & (0x7F >> length);
            for (int k = 1; k < length; ++k)
                c = (c << 6) | (p[k] & 0x3F);
            if (c > 0xFFFF) {
                text += QChar(QChar::highSurrogate(c));
                text += QChar(QChar::lowSurrogate(c));
            } else {
                text += QChar(char16_t(c));
            }
            multiByte = true;
        },
        [&text, &decoded, table](unsigned char byte) {
            text += QChar(table[byte]);
            ++decoded.windowsBytes;
        });
    decoded.encoding = multiByte ? TextEncoding::Utf8AndWindows1252 : TextEncoding::Windows1252;
    return decoded;
}

DecodedText decodeText(QByteArrayView bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        DecodedText decoded = decodeUtf8(bytes.sliced(3));
        if (decoded.encoding == TextEncoding::Utf8)
            decoded.encoding = TextEncoding::Utf8WithBom;
        else
            decoded.encoding = TextEncoding::Utf8AndWindows1252; // the mark is UTF-8 itself
        return decoded;
    }
    const bool utf16le = startsWith(bytes, "\xFF\xFE");
    if (utf16le || startsWith(bytes, "\xFE\xFF")) {
        // The mark is sliced off; a second one is a character of the text.
        QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return {withPairedSurrogates(utf16(bytes.sliced(2))), TextEncoding::Utf16, 0};
    }
    return decodeUtf8(bytes);
}
