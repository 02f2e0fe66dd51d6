// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsFile.h"

#include "platform/Windows1252.h"

#include <QSet>
#include <QStringDecoder>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

// A surrogate without its partner: UTF-8 cannot hold it, so only an escape keeps it.
bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

// A line as text: UTF-8, or Windows-1252 for a line typed in an editor that does not write UTF-8.
QString decodeLine(QByteArrayView raw)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (utf8.hasError())
        return Windows1252::decode(raw);
    return text;
}

// True when inner, the text between the outer quotes, is one escaped string: every quote in it
// escaped, and no backslash left over to escape the closing quote.
bool isEscapedString(QStringView inner)
{
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'\\') {
            if (++i == inner.size())
                return false;
        } else if (inner[i] == u'"') {
            return false;
        }
    }
    return true;
}

QString unescaped(QStringView inner)
{
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (c != u'\\') {
            out.append(c);
            continue;
        }
        const QChar e = inner[++i]; // isEscapedString: a backslash is never last
        switch (e.unicode()) {
        case 'n': out.append(u'\n'); break;
        case 'r': out.append(u'\r'); break;
        case 't': out.append(u'\t'); break;
        case 'a': out.append(u'\a'); break;
        case 'b': out.append(u'\b'); break;
        case 'f': out.append(u'\f'); break;
        case 'v': out.append(u'\v'); break;
        case '0': out.append(QChar(u'\0')); break;
        case 'x': {
            // Up to four hex digits, as QSettings writes them.
            qsizetype j = i + 1;
            char16_t code = 0;
            while (j < inner.size() && j < i + 5 && hexDigit(inner[j]) >= 0)
                code = char16_t(code * 16 + hexDigit(inner[j++]));
            if (j == i + 1) {
                out.append(e);
            } else {
                out.append(QChar(code));
                i = j - 1;
            }
            break;
        }
        default:
            out.append(e); // \" and \\, and any other character stands for itself
        }
    }
    return out;
}

QString quoted(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '"': out.append(u"\\\""); break;
        case '\\': out.append(u"\\\\"); break;
        case '\n': out.append(u"\\n"); break;
        case '\r': out.append(u"\\r"); break;
        case '\t': out.append(u"\\t"); break;
        default:
            // Four digits always, so a hex digit after the escape is not taken into it.
            if (isControl(c) || isLoneSurrogate(text, i))
                out.append(QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            else
                out.append(c);
        }
    }
    out.append(u'"');
    return out;
}

} // namespace

SettingsFile SettingsFile::parse(QByteArrayView bytes)
{
    SettingsFile file;
    QString section;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        file.m_endsWithLineFeed = end >= 0;
        if (end < 0)
            end = bytes.size();
        Line line{bytes.sliced(start, end - start).toByteArray(), section, {}, {}, false};
        QString text = decodeLine(line.raw);
        if (start == 0 && text.startsWith(QChar(0xfeff)))
            text.remove(0, 1); // a byte-order mark
        const QStringView trimmed = QStringView(text).trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.sliced(1, trimmed.size() - 2).trimmed().toString();
            line.section = section;
            line.header = true;
        } else if (!trimmed.isEmpty() && trimmed.front() != u';' && trimmed.front() != u'#') {
            const qsizetype equals = trimmed.indexOf(u'=');
            if (equals > 0) {
                line.key = trimmed.first(equals).trimmed().toString();
                line.value = valueOf(trimmed.sliced(equals + 1));
            }
        }
        file.m_lines.append(std::move(line));
        start = end + 1;
    }
    return file;
}

QByteArray SettingsFile::serialize() const
{
    QByteArray out;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out.append(m_lines[i].raw);
        if (i + 1 < m_lines.size() || m_endsWithLineFeed)
            out.append('\n');
    }
    return out;
}

qsizetype SettingsFile::lastEntry(QStringView section, QStringView key) const
{
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        const Line &line = m_lines[i];
        if (!line.key.isEmpty() && line.key == key && line.section == section)
            return i;
    }
    return -1;
}

std::optional<QString> SettingsFile::value(QStringView section, QStringView key) const
{
    const qsizetype at = lastEntry(section, key);
    if (at < 0)
        return std::nullopt;
    return m_lines[at].value;
}

bool SettingsFile::setValue(const QString &section, const QString &key, const QString &text)
{
    const QByteArray raw = (key + u'=' + storedForm(text)).toUtf8();
    const qsizetype at = lastEntry(section, key);
    if (at >= 0) {
        Line &line = m_lines[at];
        if (line.value == text)
            return false;
        // A file with CR LF line ends keeps them.
        line.raw = line.raw.endsWith('\r') ? raw + '\r' : raw;
        line.value = text;
        return true;
    }
    // After the last value (or the header) of the section's last appearance.
    qsizetype after = -1;
    for (qsizetype i = m_lines.size() - 1; i >= 0 && after < 0; --i) {
        const Line &line = m_lines[i];
        if (line.section == section && (!line.key.isEmpty() || line.header))
            after = i;
    }
    if (after >= 0) {
        m_lines.insert(after + 1, Line{raw, section, key, text, false});
        // The line inserted after the last one now has a line feed before it.
        if (after + 1 == m_lines.size() - 1 && !m_endsWithLineFeed)
            m_endsWithLineFeed = true;
        return true;
    }
    m_endsWithLineFeed = true;
    if (!m_lines.isEmpty() && !m_lines.last().raw.trimmed().isEmpty())
        m_lines.append(Line{QByteArray(), m_lines.last().section, {}, {}, false});
    m_lines.append(Line{(u'[' + section + u']').toUtf8(), section, {}, {}, true});
    m_lines.append(Line{raw, section, key, text, false});
    return true;
}

QList<std::pair<QString, QString>> SettingsFile::names() const
{
    QList<std::pair<QString, QString>> names;
    QSet<std::pair<QString, QString>> seen;
    for (const Line &line : m_lines) {
        if (line.key.isEmpty())
            continue;
        const std::pair<QString, QString> name{line.section, line.key};
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

QStringList SettingsFile::keys() const
{
    QStringList keys;
    for (const auto &[section, key] : names())
        keys.append(section + u'/' + key);
    return keys;
}

bool SettingsFile::isStorableName(QStringView name)
{
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (isControl(c) || isLoneSurrogate(name, i) || QStringView(u"=[]/\\#;\"").contains(c))
            return false;
    }
    return true;
}

QString SettingsFile::storedForm(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isControl(text[i]) || isLoneSurrogate(text, i))
            return quoted(text);
    }
    return valueOf(text) == text ? text : quoted(text);
}

QString SettingsFile::valueOf(QStringView stored)
{
    const QStringView value = stored.trimmed();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') {
        const QStringView inner = value.sliced(1, value.size() - 2);
        if (isEscapedString(inner))
            return unescaped(inner);
    }
    return value.toString();
}
