// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/CardKey.h"

#include "document/TestSelection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar UnitSeparator(0x1f);
constexpr QChar RecordSeparator(0x1e);

// Printable ASCII and the Latin-1 letters (U+00C0 to U+00FF), with single inner blanks, are
// their own NFKC and NFC form, and their case folding adds 0x20 to the capitals: the common case,
// done in one pass without the Unicode tables.
bool isPlainLatin(const QString &text)
{
    const qsizetype n = text.size();
    if (n == 0 || text.front() == u' ' || text.back() == u' ')
        return n == 0;
    const QChar *p = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < 0x20 || (c > 0x7e && c < 0xc0) || c > 0xff)
            return false;
        if (c == u' ' && p[i + 1].unicode() == u' ')
            return false;
    }
    return true;
}

// A capital of the plain Latin letters: folded by adding 0x20.
bool isCapital(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= 0xc0 && u <= 0xde && u != 0xd7);
}

QStringList normalizedSet(const QStringList &names)
{
    QStringList result;
    result.reserve(names.size());
    for (const QString &name : names)
        result.append(CardKey::normalized(name));
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

} // namespace

QString CardKey::normalized(const QString &text)
{
    if (isPlainLatin(text)) {
        const QChar *p = text.constData();
        qsizetype first = 0;
        while (first < text.size() && !isCapital(p[first].unicode()))
            ++first;
        // Most words hold no capital: the text itself, shared rather than copied.
        if (first == text.size())
            return text;
        QString folded = text;
        QChar *q = folded.data();
        for (qsizetype i = first; i < folded.size(); ++i) {
            if (isCapital(q[i].unicode()))
                q[i] = QChar(char16_t(q[i].unicode() + 0x20));
        }
        return folded;
    }
    QString s = text.normalized(QString::NormalizationForm_KC);
    for (QChar &c : s) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return s.simplified().toCaseFolded().normalized(QString::NormalizationForm_C);
}

Direction::Direction(const QStringList &givenLanguages, const QStringList &askedLanguages)
    : given(normalizedSet(givenLanguages))
    , asked(normalizedSet(askedLanguages))
{
}

Direction Direction::fromSelection(const QStringList &languages, const TestSelection &selection)
{
    QStringList given;
    QStringList asked;
    for (int i = 0; i < languages.size() && i < TestSelection::LanguageCount; ++i) {
        if (selection.given[i])
            given.append(languages.at(i));
        if (selection.asked[i])
            asked.append(languages.at(i));
    }
    return Direction(given, asked);
}

QStringList Direction::languages() const
{
    QStringList all = given + asked;
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QString Direction::givenText() const
{
    return given.join(UnitSeparator);
}

QString Direction::askedText() const
{
    return asked.join(UnitSeparator);
}

QString Direction::text() const
{
    return givenText() % RecordSeparator % askedText();
}

Direction Direction::fromText(const QString &text)
{
    Direction direction;
    const qsizetype at = text.indexOf(RecordSeparator);
    if (at < 0)
        return direction;
    const QString given = text.left(at);
    const QString asked = text.mid(at + 1);
    if (!given.isEmpty())
        direction.given = given.split(UnitSeparator);
    if (!asked.isEmpty())
        direction.asked = asked.split(UnitSeparator);
    return direction;
}

EntryKeyMaker::EntryKeyMaker(const QStringList &languages, const Direction &direction)
    : m_names(direction.languages())
{
    QStringList normalNames;
    normalNames.reserve(languages.size());
    for (const QString &language : languages)
        normalNames.append(CardKey::normalized(language));
    m_complete = direction.isValid();
    for (const QString &name : std::as_const(m_names)) {
        const qsizetype at = normalNames.indexOf(name);
        if (at < 0)
            m_complete = false;
        m_columns.append(int(at) + 1);
    }
}

QString EntryKeyMaker::key(const QStringList &entry) const
{
    if (!m_complete)
        return QString();
    QString key;
    key.reserve(64);
    bool empty = true;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const int column = m_columns.at(i);
        const QString word = column < entry.size() ? CardKey::normalized(entry.at(column)) : QString();
        empty = empty && word.isEmpty();
        if (i > 0)
            key += RecordSeparator;
        key += m_names.at(i) % UnitSeparator % word;
    }
    return empty ? QString() : key;
}

QStringList EntryKeyMaker::keys(const QList<QStringList> &entries) const
{
    QStringList result;
    result.reserve(entries.size());
    for (const QStringList &entry : entries)
        result.append(key(entry));
    return result;
}

QString readableEntryKey(const QString &key)
{
    QStringList parts = key.split(RecordSeparator);
    for (QString &part : parts)
        part.replace(UnitSeparator, u": "_s);
    return parts.join(u"; "_s);
}
