#include "platform/SettingsStore.h"

#include <QIODevice>
#include <QSettings>
#include <QStringList>

namespace {

// The store is an INI file whose values are the texts as stored. QSettings' own INI reader would
// turn "de Vries, Anna" into a list and cut "Ann; B." at the semicolon; a value written by hand
// must read back as written. Whole-quoted values are unescaped, which also reads values written
// in QSettings' own INI format and holds the texts a bare line cannot (line breaks, blanks at
// either end).

bool needsQuotes(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace() || text.front() == QLatin1Char('"'))
        return true;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out.append(QLatin1String("\\\"")); break;
        case '\\': out.append(QLatin1String("\\\\")); break;
        case '\n': out.append(QLatin1String("\\n")); break;
        case '\r': out.append(QLatin1String("\\r")); break;
        case '\t': out.append(QLatin1String("\\t")); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out.append(QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            else
                out.append(c);
        }
    }
    out.append(QLatin1Char('"'));
    return out;
}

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

// The inside of a whole-quoted value, with the escapes above (and QSettings' \xNNNN) undone.
QString unquoted(QStringView inner)
{
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        if (c != QLatin1Char('\\') || i + 1 == inner.size()) {
            out.append(c);
            continue;
        }
        const QChar e = inner[++i];
        switch (e.unicode()) {
        case 'n': out.append(QLatin1Char('\n')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        case 't': out.append(QLatin1Char('\t')); break;
        case 'x': {
            qsizetype j = i + 1;
            uint code = 0;
            while (j < inner.size() && j < i + 5) {
                const int digit = hexDigit(inner[j]);
                if (digit < 0)
                    break;
                code = code * 16 + uint(digit);
                ++j;
            }
            if (j == i + 1) {
                out.append(e);
            } else {
                out.append(QChar(char16_t(code)));
                i = j - 1;
            }
            break;
        }
        default:
            out.append(e); // \" and \\ and anything else stand for the character itself
        }
    }
    return out;
}

QString valueText(QStringView raw)
{
    const QStringView value = raw.trimmed();
    if (value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"'))
        return unquoted(value.sliced(1, value.size() - 2));
    return value.toString();
}

bool readRaw(QIODevice &device, QSettings::SettingsMap &map)
{
    const QString text = QString::fromUtf8(device.readAll());
    QString group;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == QLatin1Char(';') || line.front() == QLatin1Char('#'))
            continue;
        if (line.front() == QLatin1Char('[') && line.back() == QLatin1Char(']')) {
            group = line.sliced(1, line.size() - 2).trimmed().toString();
            if (group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                group.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.first(equals).trimmed().toString();
        if (key.isEmpty())
            continue;
        map.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key, valueText(line.sliced(equals + 1)));
    }
    return true;
}

bool writeRaw(QIODevice &device, const QSettings::SettingsMap &map)
{
    QString out;
    QString group;
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(QLatin1Char('/'));
        const QString keyGroup = slash < 0 ? QStringLiteral("General") : it.key().first(slash);
        const QString key = slash < 0 ? it.key() : it.key().sliced(slash + 1);
        if (first || keyGroup != group) {
            if (!first)
                out.append(QLatin1Char('\n'));
            out.append(QLatin1Char('[') + keyGroup + QLatin1String("]\n"));
            group = keyGroup;
            first = false;
        }
        const QString value = it.value().toString();
        out.append(key + QLatin1Char('=') + (needsQuotes(value) ? quoted(value) : value) + QLatin1Char('\n'));
    }
    const QByteArray bytes = out.toUtf8();
    return device.write(bytes) == bytes.size();
}

QSettings &store()
{
    // One object for the whole run: QSettings keeps its own cache and writes back on sync(). The
    // file is where the native store keeps it, so both programs share it.
    static const QSettings::Format rawFormat = QSettings::registerFormat(QStringLiteral("conf"), readRaw, writeRaw);
    static QSettings settings(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Wordfolio"),
                                        QStringLiteral("Wordfolio"))
                                  .fileName(),
                              rawFormat);
    return settings;
}

QString path(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

namespace SettingsStore {

QString read(const QString &section, const QString &key, const QString &defaultText)
{
    store().sync(); // picks up a file changed by hand or by the other program
    const QVariant value = store().value(path(section, key));
    if (!value.isValid())
        return defaultText;
    return value.toString();
}

bool contains(const QString &section, const QString &key)
{
    store().sync();
    return store().contains(path(section, key));
}

void write(const QString &section, const QString &key, const QString &text)
{
    store().setValue(path(section, key), text);
    store().sync();
}

void deleteAll()
{
    store().clear();
    store().sync();
}

void flush()
{
    store().sync();
}


} // namespace SettingsStore
