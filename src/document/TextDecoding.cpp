#include "document/TextDecoding.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>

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

} // namespace

DecodedText decodeText(QByteArrayView bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return {utf8(bytes.sliced(3)), TextEncoding::Utf8WithBom};
    }
    const bool utf16le = startsWith(bytes, "\xFF\xFE");
    if (utf16le || startsWith(bytes, "\xFE\xFF")) {
        QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        return {withPairedSurrogates(utf16(bytes.sliced(2))), TextEncoding::Utf16};
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return {std::move(text), TextEncoding::Utf8};
    return {Windows1252::decode(bytes), TextEncoding::Windows1252};
}
