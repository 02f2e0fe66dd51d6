// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/XmlScanner.h"

#include "platform/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// The bytes that end a name: white space and the markup characters around names.
struct NameEnds {
    bool ends[256] = {};
    constexpr NameEnds()
    {
        for (const unsigned char c : {' ', '\t', '\n', '\r', '/', '>', '=', '<', '"', '\''})
            ends[c] = true;
    }
};
constexpr NameEnds kNameEnds;

bool endsName(char c)
{
    return kNameEnds.ends[static_cast<unsigned char>(c)];
}

bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

bool startsWith(QByteArrayView bytes, qsizetype at, QByteArrayView prefix)
{
    return bytes.size() - at >= prefix.size() && bytes.sliced(at, prefix.size()) == prefix;
}

bool isBlank(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), isSpace);
}

bool equalsIgnoringCase(QByteArrayView a, const char *b)
{
    return QLatin1StringView(a.data(), a.size()).compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

// A character reference's value, or -1 when the text between "&#" and ";" is no number of one.
qint64 characterReference(QByteArrayView digits)
{
    int base = 10;
    if (!digits.isEmpty() && digits.front() == 'x') {
        base = 16;
        digits = digits.sliced(1);
    }
    if (digits.isEmpty() || digits.size() > 8)
        return -1;
    qint64 value = 0;
    for (const char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * base + digit;
    }
    return value <= 0x10FFFF ? value : -1;
}

// The character of a predefined entity, or 0.
char16_t predefinedEntity(QByteArrayView name)
{
    if (name == "lt")
        return u'<';
    if (name == "gt")
        return u'>';
    if (name == "amp")
        return u'&';
    if (name == "quot")
        return u'"';
    if (name == "apos")
        return u'\'';
    return 0;
}

void appendKept(QString &out, char32_t c)
{
    if (c > 0xFFFF) {
        const char16_t pair[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
        out.append(QStringView(pair, 2));
    } else if (isKeptCharacter(char16_t(c)) && !QChar::isSurrogate(c)) {
        out += QChar(char16_t(c));
    }
}

} // namespace

XmlScanner::XmlScanner(QByteArrayView bytes, Encoding encoding)
    : m_bytes(bytes)
    , m_encoding(encoding)
{
    if (startsWith(m_bytes, 0, "\xEF\xBB\xBF"))
        m_pos = 3;
}

XmlScanner::Token XmlScanner::fail(XmlProblem problem, qsizetype at, QByteArrayView name, QByteArrayView expected)
{
    m_problem = problem;
    m_errorAt = at;
    m_problemName = QString::fromUtf8(name.first(std::min<qsizetype>(name.size(), 80)));
    m_problemExpected = QString::fromUtf8(expected.first(std::min<qsizetype>(expected.size(), 80)));
    return m_token = Token::Invalid;
}

qsizetype XmlScanner::find(QByteArrayView what, qsizetype from) const
{
    return QByteArrayView(m_bytes).indexOf(what, from);
}

bool XmlScanner::readProlog()
{
    if (startsWith(m_bytes, m_pos, "<?xml") && m_pos + 5 < m_bytes.size() && isSpace(m_bytes[m_pos + 5])) {
        const qsizetype end = find("?>", m_pos);
        if (end < 0) {
            fail(XmlProblem::Unclosed, m_pos);
            return false;
        }
        const QByteArrayView declaration = m_bytes.sliced(m_pos, end - m_pos);
        const qsizetype key = declaration.indexOf("encoding");
        if (key >= 0) {
            qsizetype i = key + 8;
            while (i < declaration.size() && (isSpace(declaration[i]) || declaration[i] == '='))
                ++i;
            if (i < declaration.size() && (declaration[i] == '"' || declaration[i] == '\'')) {
                const qsizetype close = declaration.indexOf(declaration[i], i + 1);
                if (close > i)
                    m_declaredEncoding = declaration.sliced(i + 1, close - i - 1);
            }
        }
        m_pos = end + 2;
    }
    if (!m_declaredEncoding.isEmpty() && m_encoding == Encoding::AsDeclared) {
        const QByteArrayView e = m_declaredEncoding;
        if (equalsIgnoringCase(e, "ISO-8859-1") || equalsIgnoringCase(e, "latin1") || equalsIgnoringCase(e, "latin-1")
            || equalsIgnoringCase(e, "windows-1252") || equalsIgnoringCase(e, "cp1252")) {
            m_windows1252 = true;
        } else if (!equalsIgnoringCase(e, "UTF-8") && !equalsIgnoringCase(e, "utf8") && !equalsIgnoringCase(e, "UTF-16")
                   && !equalsIgnoringCase(e, "US-ASCII") && !equalsIgnoringCase(e, "ASCII")) {
            // UTF-16 documents reach the scanner as UTF-8 (see the KVTML reader), and so do
            // those of other encodings once converted.
            fail(XmlProblem::Encoding, m_tokenStart, e);
            return false;
        }
    }
    if (!m_windows1252) {
        m_validUtf8 = isValidUtf8(m_bytes);
        if (!m_validUtf8)
            m_windowsBytes = windowsByteCount(m_bytes);
    }
    return true;
}

bool XmlScanner::skipDoctype()
{
    const qsizetype start = m_pos;
    qsizetype i = m_pos + 9; // after "<!DOCTYPE"
    bool subset = false;
    while (i < m_bytes.size()) {
        const char c = m_bytes[i];
        if (c == '"' || c == '\'') {
            const qsizetype close = find(QByteArrayView(&c, 1), i + 1);
            if (close < 0)
                break;
            i = close + 1;
        } else if (subset && startsWith(m_bytes, i, "<!--")) {
            const qsizetype close = find("-->", i + 4);
            if (close < 0)
                break;
            i = close + 3;
        } else if (subset && startsWith(m_bytes, i, "<!ENTITY")) {
            m_declaredEntities = true;
            m_errorAt = i;
            m_token = Token::Invalid;
            return false;
        } else if (c == '[') {
            subset = true;
            ++i;
        } else if (c == ']') {
            subset = false;
            ++i;
        } else if (c == '>' && !subset) {
            m_pos = i + 1;
            return true;
        } else {
            ++i;
        }
    }
    fail(XmlProblem::Unclosed, start);
    return false;
}

XmlScanner::Token XmlScanner::next()
{
    if (hasError())
        return m_token = Token::Invalid;
    if (!m_started) {
        m_started = true;
        if (!readProlog())
            return m_token;
    }
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_name = m_open.back();
        m_open.pop_back();
        m_rootDone = m_open.empty();
        return m_token = Token::EndElement;
    }
    const qsizetype size = m_bytes.size();
    while (true) {
        m_tokenStart = m_pos;
        if (m_pos >= size) {
            if (!m_open.empty())
                return fail(XmlProblem::EndsInside, size, m_open.back());
            return m_token = Token::EndDocument;
        }
        if (m_bytes[m_pos] != '<') {
            const void *lt = std::memchr(m_bytes.data() + m_pos, '<', size_t(size - m_pos));
            const qsizetype end = lt ? static_cast<const char *>(lt) - m_bytes.data() : size;
            const QByteArrayView raw = m_bytes.sliced(m_pos, end - m_pos);
            if (m_open.empty()) {
                if (!isBlank(raw)) {
                    const auto *first = std::find_if_not(raw.begin(), raw.end(), isSpace);
                    return fail(m_rootDone ? XmlProblem::AfterRoot : XmlProblem::NoElement,
                                m_pos + (first - raw.begin()));
                }
                m_pos = end;
                continue;
            }
            m_text = raw;
            m_textIsCdata = false;
            m_textNeedsWork = m_windows1252 || !m_validUtf8;
            bool references = false;
            for (const char c : raw) {
                // '\xEF' leads U+FFFE and U+FFFF, which are left out.
                if (c == '&' || c == '\r' || c == '\xEF'
                    || (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')) {
                    m_textNeedsWork = true;
                    references = raw.contains('&');
                    break;
                }
            }
            if (references && !checkReferences(raw, m_pos))
                return m_token;
            m_pos = end;
            return m_token = Token::Text;
        }
        const char after = m_pos + 1 < size ? m_bytes[m_pos + 1] : '\0';
        if (after == '/')
            return readEndTag();
        if (after != '!' && after != '?')
            return readStartTag();
        if (startsWith(m_bytes, m_pos, "<!--")) {
            const qsizetype end = find("-->", m_pos + 4);
            if (end < 0)
                return fail(XmlProblem::Unclosed, m_pos);
            m_pos = end + 3;
            continue;
        }
        if (after == '?') {
            const qsizetype end = find("?>", m_pos + 2);
            if (end < 0)
                return fail(XmlProblem::Unclosed, m_pos);
            m_pos = end + 2;
            continue;
        }
        if (startsWith(m_bytes, m_pos, "<![CDATA[")) {
            if (m_open.empty())
                return fail(m_rootDone ? XmlProblem::AfterRoot : XmlProblem::NoElement, m_pos);
            const qsizetype end = find("]]>", m_pos + 9);
            if (end < 0)
                return fail(XmlProblem::Unclosed, m_pos);
            m_text = m_bytes.sliced(m_pos + 9, end - m_pos - 9);
            m_textIsCdata = true;
            m_textNeedsWork = true;
            m_pos = end + 3;
            return m_token = Token::Text;
        }
        if (startsWith(m_bytes, m_pos, "<!DOCTYPE") && m_open.empty() && !m_rootDone && m_beforeRoot) {
            if (!skipDoctype())
                return m_token;
            continue;
        }
        return readStartTag();
    }
}

XmlScanner::Token XmlScanner::readStartTag()
{
    const qsizetype start = m_pos;
    const qsizetype size = m_bytes.size();
    qsizetype i = m_pos + 1;
    if (i >= size || !isNameStart(m_bytes[i]))
        return fail(XmlProblem::BadTag, start);
    const qsizetype nameStart = i;
    while (i < size && !endsName(m_bytes[i]))
        ++i;
    m_name = m_bytes.sliced(nameStart, i - nameStart);
    m_attributes.clear();
    // The document ends inside this tag.
    const auto cutOff = [this, size] { return fail(XmlProblem::EndsInside, size, m_name); };
    bool empty = false;
    while (true) {
        while (i < size && isSpace(m_bytes[i]))
            ++i;
        if (i >= size)
            return cutOff();
        const char c = m_bytes[i];
        if (c == '>') {
            ++i;
            break;
        }
        if (c == '/') {
            if (i + 1 >= size)
                return cutOff();
            if (m_bytes[i + 1] == '>') {
                empty = true;
                i += 2;
                break;
            }
            return fail(XmlProblem::BadTag, start);
        }
        if (!isNameStart(c))
            return fail(XmlProblem::BadTag, start);
        const qsizetype attributeStart = i;
        while (i < size && !endsName(m_bytes[i]))
            ++i;
        const QByteArrayView attributeName = m_bytes.sliced(attributeStart, i - attributeStart);
        while (i < size && isSpace(m_bytes[i]))
            ++i;
        if (i >= size)
            return cutOff();
        if (m_bytes[i] != '=')
            return fail(XmlProblem::BadAttribute, attributeStart, attributeName);
        ++i;
        while (i < size && isSpace(m_bytes[i]))
            ++i;
        if (i >= size)
            return cutOff();
        if (m_bytes[i] != '"' && m_bytes[i] != '\'')
            return fail(XmlProblem::BadAttribute, attributeStart, attributeName);
        const char quote = m_bytes[i];
        const void *close = std::memchr(m_bytes.data() + i + 1, quote, size_t(size - i - 1));
        if (!close)
            return cutOff();
        const qsizetype end = static_cast<const char *>(close) - m_bytes.data();
        const QByteArrayView value = m_bytes.sliced(i + 1, end - i - 1);
        if (value.contains('<'))
            return fail(XmlProblem::BadAttribute, attributeStart, attributeName);
        if (value.contains('&') && !checkReferences(value, i + 1))
            return m_token;
        if (m_attributes.size() < MaxAttributes)
            m_attributes.append({attributeName, value});
        i = end + 1;
        if (i < size && !isSpace(m_bytes[i]) && m_bytes[i] != '>' && m_bytes[i] != '/')
            return fail(XmlProblem::BadTag, start);
    }
    if (m_rootDone)
        return fail(XmlProblem::AfterRoot, start);
    if (m_open.size() >= size_t(MaxDepth))
        return fail(XmlProblem::TooDeep, start);
    m_beforeRoot = false;
    m_open.push_back(m_name);
    m_pendingEnd = empty;
    m_pos = i;
    return m_token = Token::StartElement;
}

XmlScanner::Token XmlScanner::readEndTag()
{
    const qsizetype start = m_pos;
    const qsizetype size = m_bytes.size();
    qsizetype i = m_pos + 2;
    const qsizetype nameStart = i;
    // Mostly the tag closes the element open, and its name is compared in one go.
    if (!m_open.empty()) {
        const QByteArrayView open = m_open.back();
        const qsizetype end = i + open.size();
        if (end < size && std::memcmp(m_bytes.data() + i, open.data(), size_t(open.size())) == 0
            && m_bytes[end] == '>') {
            m_name = open;
            m_open.pop_back();
            m_rootDone = m_open.empty();
            m_pos = end + 1;
            return m_token = Token::EndElement;
        }
    }
    while (i < size && !endsName(m_bytes[i]))
        ++i;
    m_name = m_bytes.sliced(nameStart, i - nameStart);
    while (i < size && isSpace(m_bytes[i]))
        ++i;
    if (i >= size)
        return fail(XmlProblem::EndsInside, size, m_open.empty() ? m_name : m_open.back());
    if (m_bytes[i] != '>' || m_name.isEmpty())
        return fail(XmlProblem::BadTag, start);
    if (m_open.empty())
        return fail(m_rootDone ? XmlProblem::AfterRoot : XmlProblem::NoElement, start);
    if (!sameBytes(m_name, m_open.back()))
        return fail(XmlProblem::MismatchedTag, start, m_name, m_open.back());
    m_open.pop_back();
    m_rootDone = m_open.empty();
    m_pos = i + 1;
    return m_token = Token::EndElement;
}

bool XmlScanner::checkReferences(QByteArrayView raw, qsizetype at)
{
    qsizetype i = raw.indexOf('&');
    while (i >= 0) {
        const qsizetype semicolon = raw.indexOf(';', i + 1);
        if (semicolon < 0 || semicolon - i > 40) {
            fail(XmlProblem::BadReference, at + i);
            return false;
        }
        const QByteArrayView name = raw.sliced(i + 1, semicolon - i - 1);
        if (name.startsWith('#')) {
            if (characterReference(name.sliced(1)) < 0) {
                fail(XmlProblem::BadReference, at + i);
                return false;
            }
        } else if (!predefinedEntity(name)) {
            const bool isName = !name.isEmpty() && isNameStart(name.front())
                                && std::none_of(name.begin(), name.end(), endsName);
            fail(isName ? XmlProblem::UnknownEntity : XmlProblem::BadReference, at + i, isName ? name : QByteArrayView());
            return false;
        }
        i = raw.indexOf('&', semicolon + 1);
    }
    return true;
}

void XmlScanner::appendBytes(QString &out, QByteArrayView raw) const
{
    if (raw.isEmpty())
        return;
    QString decoded;
    if (m_windows1252)
        decoded = Windows1252::decode(raw);
    else if (m_validUtf8)
        decoded = utf8Text(raw);
    else
        decoded = decodeUtf8(raw).text;
    if (holdsUnkeptCharacters(decoded))
        decoded = withKeptCharacters(decoded);
    out += decoded;
}

bool XmlScanner::appendDecoded(QString &out, QByteArrayView raw, bool cdata) const
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\r') {
            appendBytes(out, raw.sliced(from, i - from));
            // CR LF and a lone CR are both one LF.
            if (i + 1 >= raw.size() || raw[i + 1] != '\n')
                out += u'\n';
            from = i + 1;
        } else if (c == '&' && !cdata) {
            appendBytes(out, raw.sliced(from, i - from));
            const qsizetype semicolon = raw.indexOf(';', i + 1);
            if (semicolon < 0)
                return false; // checked when the token was read
            const QByteArrayView name = raw.sliced(i + 1, semicolon - i - 1);
            if (name.startsWith('#'))
                appendKept(out, char32_t(characterReference(name.sliced(1))));
            else
                out += QChar(predefinedEntity(name));
            i = semicolon;
            from = i + 1;
        }
    }
    appendBytes(out, raw.sliced(from));
    return true;
}

void XmlScanner::appendText(QString &out) const
{
    if (m_token != Token::Text)
        return;
    if (!m_textNeedsWork) {
        if (out.isEmpty())
            out = utf8Text(m_text);
        else
            out += utf8Text(m_text);
        return;
    }
    appendDecoded(out, m_text, m_textIsCdata);
}

QByteArrayView XmlScanner::rawAttribute(QByteArrayView name) const
{
    for (const Attribute &attribute : m_attributes) {
        if (sameBytes(attribute.name, name))
            return attribute.value;
    }
    return {};
}

QList<QByteArrayView> XmlScanner::rawAttributeValues() const
{
    QList<QByteArrayView> values;
    for (const Attribute &attribute : m_attributes)
        values.append(attribute.value);
    return values;
}

QString XmlScanner::attribute(QByteArrayView name) const
{
    const QByteArrayView raw = rawAttribute(name);
    QString out;
    appendDecoded(out, raw, false);
    // An attribute's white space is blanks (XML's normalisation of attribute values).
    for (QChar &c : out) {
        if (c == u'\n' || c == u'\t')
            c = u' ';
    }
    return out;
}

QString XmlScanner::readElementText()
{
    QString out;
    const int inside = depth();
    if (m_pendingEnd) {
        next();
        return out;
    }
    while (true) {
        switch (next()) {
        case Token::Text:
            appendText(out);
            break;
        case Token::EndElement:
            if (depth() < inside)
                return out;
            break;
        case Token::StartElement:
            break;
        case Token::EndDocument:
        case Token::Invalid:
            return out;
        }
    }
}

void XmlScanner::skipElement()
{
    const int inside = depth();
    while (true) {
        const Token token = next();
        if (token == Token::Invalid || token == Token::EndDocument)
            return;
        if (token == Token::EndElement && depth() < inside)
            return;
    }
}

qint64 XmlScanner::lineNumber() const
{
    const qsizetype at = std::clamp<qsizetype>(m_errorAt >= 0 ? m_errorAt : m_tokenStart, 0, m_bytes.size());
    return std::count(m_bytes.begin(), m_bytes.begin() + at, '\n') + 1;
}

qint64 XmlScanner::columnNumber() const
{
    const qsizetype at = std::clamp<qsizetype>(m_errorAt >= 0 ? m_errorAt : m_tokenStart, 0, m_bytes.size());
    qsizetype lineStart = at;
    while (lineStart > 0 && m_bytes[lineStart - 1] != '\n')
        --lineStart;
    qint64 column = 1;
    for (qsizetype i = lineStart; i < at; ++i) {
        if ((static_cast<unsigned char>(m_bytes[i]) & 0xC0) != 0x80)
            ++column;
    }
    return column;
}
