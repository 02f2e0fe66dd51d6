#include "document/KvtmlFormat.h"

#include "document/DictionaryModel.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct RawEntry {
    QString id;
    QStringList cells;                               // by column, for identifiers known when read
    QList<std::pair<QString, QString>> translations; // identifier id and text, for the others
};

struct Lesson {
    QString name;
};

class KvtmlReader
{
public:
    explicit KvtmlReader(QByteArrayView bytes)
        : m_xml(QByteArray::fromRawData(bytes.data(), bytes.size()))
    {
    }

    ImportResult<ImportedDictionary> read()
    {
        ImportResult<ImportedDictionary> result;
        // Entities declared in the document type would be expanded into the words: a few of
        // them nested make a small file expand to gigabytes. Such a file is refused.
        while (!m_xml.atEnd() && m_xml.readNext() != QXmlStreamReader::StartElement) {
            if (m_xml.tokenType() == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty()) {
                result.error = ImportError::at(ImportError::Reason::DeclaredEntities, m_xml.lineNumber());
                return result;
            }
        }
        if (m_xml.tokenType() != QXmlStreamReader::StartElement) {
            result.error = m_xml.hasError() && !isEmptyDocument() ? parserError() : ImportError::at(ImportError::Reason::Empty);
            return result;
        }
        if (m_xml.name() != "kvtml"_L1) {
            result.error = ImportError::at(ImportError::Reason::NotKvtml, m_xml.lineNumber(), m_xml.columnNumber() + 1,
                                       m_xml.name().toString(), {});
            return result;
        }
        const QString version = m_xml.attributes().value("version"_L1).toString().trimmed();
        if (!version.startsWith(u'2')) {
            result.error = ImportError::at(ImportError::Reason::UnsupportedVersion, m_xml.lineNumber(),
                                       m_xml.columnNumber() + 1, u"kvtml"_s, version);
            return result;
        }
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == "identifiers"_L1)
                readIdentifiers();
            else if (m_xml.name() == "entries"_L1)
                readEntries();
            else if (m_xml.name() == "lessons"_L1)
                readLessons();
            else
                m_xml.skipCurrentElement();
        }
        // The rest of the document must be well-formed too.
        while (!m_xml.atEnd() && !m_xml.hasError())
            m_xml.readNext();
        if (m_xml.hasError()) {
            result.error = parserError();
            return result;
        }
        if (m_identifierCount == 0) {
            result.error = ImportError::at(ImportError::Reason::NoLanguages, 0, 0, u"identifiers"_s, {});
            return result;
        }
        result.value = assemble();
        return result;
    }

private:
    // An empty or blank document is reported as holding no words rather than as broken XML.
    bool isEmptyDocument() const
    {
        return m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_xml.lineNumber() <= 1
            && m_xml.characterOffset() == 0;
    }

    ImportError parserError() const
    {
        return ImportError::at(ImportError::Reason::NotWellFormed, m_xml.lineNumber(), m_xml.columnNumber() + 1, {},
                           m_xml.errorString());
    }

    QString childText() { return m_xml.readElementText(QXmlStreamReader::IncludeChildElements); }

    // An identifier id of at most three digits without a leading zero ("0", "12"), the usual
    // kind, as a number; -1 for any other. Such ids are looked up without building a string.
    static int smallNumber(QStringView id)
    {
        if (id.isEmpty() || id.size() > 3 || (id.size() > 1 && id.front() == u'0'))
            return -1;
        int number = 0;
        for (const QChar c : id) {
            if (c < u'0' || c > u'9')
                return -1;
            number = number * 10 + (c.unicode() - u'0');
        }
        return number;
    }

    // The column of a known identifier, or 0.
    int columnOf(QStringView id) const
    {
        const int number = smallNumber(id);
        if (number >= 0)
            return number < int(m_columnOfNumber.size()) ? m_columnOfNumber[number] : 0;
        return m_columnOfIdentifier.value(id.toString(), 0);
    }

    void readIdentifiers()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != "identifier"_L1) {
                m_xml.skipCurrentElement();
                continue;
            }
            const int index = m_identifierCount++;
            QString id = m_xml.attributes().value("id"_L1).toString().trimmed();
            if (id.isEmpty())
                id = QString::number(index);
            QString name;
            QString locale;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == "name"_L1)
                    name = childText();
                else if (m_xml.name() == "locale"_L1)
                    locale = childText();
                else
                    m_xml.skipCurrentElement();
            }
            if (index >= MaxImportedLanguages || m_columnOfIdentifier.contains(id))
                continue;
            m_columnOfIdentifier.insert(id, int(m_languages.size()) + 1);
            if (const int number = smallNumber(id); number >= 0) {
                if (m_columnOfNumber.size() <= size_t(number))
                    m_columnOfNumber.resize(size_t(number) + 1, 0);
                m_columnOfNumber[number] = int(m_languages.size()) + 1;
            }
            m_languages.append(name.trimmed().isEmpty() ? locale.trimmed() : name.trimmed());
        }
    }

    void readEntries()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != "entry"_L1) {
                m_xml.skipCurrentElement();
                continue;
            }
            if (m_entries.size() >= DictionaryModel::MaxEntryCount) {
                ++m_droppedEntries;
                m_xml.skipCurrentElement();
                continue;
            }
            RawEntry entry;
            entry.id = m_xml.attributes().value("id"_L1).toString().trimmed();
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() != "translation"_L1) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                const int column = columnOf(m_xml.attributes().value("id"_L1).trimmed());
                const QString unknownId =
                    column > 0 ? QString() : m_xml.attributes().value("id"_L1).trimmed().toString();
                QString text;
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == "text"_L1)
                        text = childText();
                    else
                        m_xml.skipCurrentElement();
                }
                if (column > 0) {
                    // The first translation into a language counts.
                    if (entry.cells.size() <= column)
                        entry.cells.resize(m_languages.size() + 1);
                    if (entry.cells.at(column).isEmpty())
                        entry.cells[column] = std::move(text);
                } else {
                    entry.translations.append({unknownId, std::move(text)});
                }
            }
            m_entries.append(std::move(entry));
        }
    }

    // Read without recursion, so that deeply nested lessons cannot exhaust the stack.
    void readLessons()
    {
        std::vector<int> open; // the lessons whose <container> is open, innermost last
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QStringView name = m_xml.name();
                if (name == "container"_L1) {
                    open.push_back(int(m_lessons.size()));
                    m_lessons.append(Lesson{});
                } else if (name == "name"_L1 && !open.empty()) {
                    m_lessons[open.back()].name = childText();
                } else if (name == "entry"_L1 && !open.empty()) {
                    const QString id = m_xml.attributes().value("id"_L1).toString().trimmed();
                    if (!m_lessonOfEntry.contains(id))
                        m_lessonOfEntry.insert(id, open.back());
                    m_xml.skipCurrentElement();
                } else {
                    m_xml.skipCurrentElement();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (open.empty())
                    return; // </lessons>
                open.pop_back();
            }
        }
    }

    // "Page 3" gives 3; a name of another shape gives nothing.
    static std::optional<QString> numberInName(const QString &name)
    {
        const QStringList words = name.simplified().split(u' ');
        if (words.size() != 2)
            return std::nullopt;
        const QString &digits = words.at(1);
        if (digits.isEmpty() || digits.size() > 9)
            return std::nullopt;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        return QString::number(digits.toInt());
    }

    QStringList lessonPages() const
    {
        QStringList pages;
        QSet<QString> seen;
        for (const Lesson &lesson : m_lessons) {
            const std::optional<QString> page = numberInName(lesson.name);
            if (!page || seen.contains(*page))
                break;
            seen.insert(*page);
            pages.append(*page);
        }
        if (pages.size() == m_lessons.size())
            return pages;
        pages.clear();
        for (qsizetype i = 0; i < m_lessons.size(); ++i)
            pages.append(QString::number(i + 1));
        return pages;
    }

    ImportedDictionary assemble()
    {
        ImportedDictionary dictionary;
        dictionary.languages = m_languages;
        dictionary.droppedLanguages = std::max(0, m_identifierCount - MaxImportedLanguages);
        dictionary.droppedEntries = m_droppedEntries;
        const QStringList pages = lessonPages();
        const qsizetype cells = m_languages.size() + 1;
        dictionary.entries.reserve(m_entries.size());
        for (RawEntry &raw : m_entries) {
            QStringList entry = std::move(raw.cells);
            entry.resize(cells);
            const auto lesson = m_lessonOfEntry.constFind(raw.id);
            if (!raw.id.isEmpty() && lesson != m_lessonOfEntry.cend())
                entry[0] = pages.at(*lesson);
            for (const auto &[id, text] : raw.translations) {
                const auto column = m_columnOfIdentifier.constFind(id);
                if (column != m_columnOfIdentifier.cend() && entry.at(*column).isEmpty())
                    entry[*column] = text;
            }
            dictionary.entries.append(std::move(entry));
        }
        return dictionary;
    }

    QXmlStreamReader m_xml;
    int m_identifierCount = 0;
    QStringList m_languages;
    QHash<QString, int> m_columnOfIdentifier;
    std::vector<int> m_columnOfNumber; // the same for ids smallNumber() reads, 0 for none
    QList<RawEntry> m_entries;
    int m_droppedEntries = 0;
    QList<Lesson> m_lessons;
    QHash<QString, int> m_lessonOfEntry;
};

bool isXmlChar(char16_t c)
{
    return c >= 0x20 ? (c != 0xFFFE && c != 0xFFFF) : (c == 0x09 || c == 0x0A || c == 0x0D);
}

// Appends the text as XML character data: markup characters escaped, a carriage return as a
// character reference (XML readers turn a literal CR LF into LF), and the characters XML 1.0
// cannot hold (other control characters, unpaired surrogates) left out.
void appendEscaped(QString &out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&': out += u"&amp;"; continue;
        case u'<': out += u"&lt;"; continue;
        case u'>': out += u"&gt;"; continue;
        case u'"': out += u"&quot;"; continue;
        case u'\r': out += u"&#13;"; continue;
        default: break;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
}

void appendElement(QString &out, QStringView indent, QStringView name, QStringView text)
{
    out += indent;
    out += u'<';
    out += name;
    out += u'>';
    appendEscaped(out, text);
    out += u"</";
    out += name;
    out += u">\n";
}

// A page cell as a lesson key: whole numbers by value ("07" and "7" are one page), in number
// order before any other text.
struct PageKey {
    bool isNumber = false;
    QString digits; // without leading zeros
    qsizetype firstSeen = 0;

    bool operator<(const PageKey &other) const
    {
        if (isNumber != other.isNumber)
            return isNumber;
        if (!isNumber)
            return firstSeen < other.firstSeen;
        if (digits.size() != other.digits.size())
            return digits.size() < other.digits.size();
        return digits < other.digits;
    }
};

std::optional<QString> wholeNumber(const QString &page)
{
    const QString trimmed = page.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    qsizetype zeros = 0;
    while (zeros + 1 < trimmed.size() && trimmed.at(zeros) == u'0')
        ++zeros;
    return trimmed.mid(zeros);
}

} // namespace

ImportResult<ImportedDictionary> parseKvtml(QByteArrayView bytes)
{
    return KvtmlReader(bytes).read();
}

QByteArray serializeKvtml(const QStringList &headers, const QList<QStringList> &entries, const QString &title,
                          const QString &lessonWord)
{
    const qsizetype languages = std::max<qsizetype>(headers.size() - 1, 0);
    QString out;
    out.reserve(256 + entries.size() * (24 + languages * 64));
    out += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           u"<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
           u"<kvtml version=\"2.0\">\n"
           u" <information>\n"
           u"  <generator>Wordfolio</generator>\n";
    appendElement(out, u"  ", u"title", title);
    out += u" </information>\n <identifiers>\n";
    for (qsizetype i = 0; i < languages; ++i) {
        out += u"  <identifier id=\"" + QString::number(i) + u"\">\n";
        appendElement(out, u"   ", u"name", headers.at(i + 1));
        out += u"  </identifier>\n";
    }
    out += u" </identifiers>\n <entries>\n";

    // Lessons by page; each holds its entries in list order.
    std::map<PageKey, QList<qsizetype>> lessons;
    QHash<QString, PageKey> keyOfText;
    QHash<QString, PageKey> keyOfIdentity;
    QStringList translationStart;
    for (qsizetype i = 0; i < languages; ++i)
        translationStart.append(u"   <translation id=\"" + QString::number(i) + u"\">\n    <text>");
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QStringList &entry = entries.at(row);
        out += u"  <entry id=\"";
        out += QString::number(row);
        out += u"\">\n";
        for (qsizetype i = 0; i < languages; ++i) {
            const qsizetype cell = i + 1;
            if (cell >= entry.size() || entry.at(cell).isEmpty())
                continue;
            out += translationStart.at(i);
            appendEscaped(out, entry.at(cell));
            out += u"</text>\n   </translation>\n";
        }
        out += u"  </entry>\n";

        const QString page = entry.value(0);
        if (page.trimmed().isEmpty())
            continue;
        auto known = keyOfText.constFind(page);
        if (known == keyOfText.cend()) {
            // Texts that name the same page ("7", " 7", "07") share its lesson.
            const std::optional<QString> number = wholeNumber(page);
            const QString name = number.value_or(page.trimmed());
            const QString identity = (number ? u'#' : u'=') + name;
            auto same = keyOfIdentity.constFind(identity);
            if (same == keyOfIdentity.cend())
                same = keyOfIdentity.insert(identity, PageKey{number.has_value(), name, row});
            known = keyOfText.insert(page, *same);
        }
        lessons[*known].append(row);
    }
    out += u" </entries>\n <lessons>\n";
    for (const auto &[key, rows] : lessons) {
        out += u"  <container>\n";
        appendElement(out, u"   ", u"name", QString(lessonWord + u' ' + key.digits));
        out += u"   <inpractice>true</inpractice>\n";
        for (const qsizetype row : rows) {
            out += u"   <entry id=\"";
            out += QString::number(row);
            out += u"\"/>\n";
        }
        out += u"  </container>\n";
    }
    out += u" </lessons>\n</kvtml>\n";
    return out.toUtf8();
}
