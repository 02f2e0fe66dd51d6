// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/KvtmlFormat.h"

#include "document/DictionaryModel.h"
#include "document/LanguageCodes.h"
#include "document/XmlScanner.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Identifiers of entries and languages to small numbers, in the order they are first seen.
// Decimal ids without a leading zero ("0", "17"), the kind every trainer writes, are looked up
// without a string.
class IdTable
{
public:
    static constexpr int NotFound = -1;

    int find(QByteArrayView id) const
    {
        const qint64 number = smallNumber(id);
        if (number >= 0)
            return size_t(number) < m_byNumber.size() ? m_byNumber[size_t(number)] : NotFound;
        return m_byText.value(QByteArray(id.data(), id.size()), NotFound);
    }

    // The id's number, given a new one when it is new.
    int insert(QByteArrayView id)
    {
        const int known = find(id);
        if (known != NotFound)
            return known;
        const int index = m_count++;
        const qint64 number = smallNumber(id);
        if (number >= 0) {
            if (m_byNumber.size() <= size_t(number))
                m_byNumber.resize(size_t(number) + 1, NotFound);
            m_byNumber[size_t(number)] = index;
        } else {
            m_byText.insert(QByteArray(id.data(), id.size()), index);
        }
        return index;
    }

    int size() const { return m_count; }

private:
    static qint64 smallNumber(QByteArrayView id)
    {
        if (id.isEmpty() || id.size() > 6 || (id.size() > 1 && id.front() == '0'))
            return -1;
        qint64 number = 0;
        for (const char c : id) {
            if (c < '0' || c > '9')
                return -1;
            number = number * 10 + (c - '0');
        }
        return number;
    }

    std::vector<int> m_byNumber;
    QHash<QByteArray, int> m_byText;
    int m_count = 0;
};

struct Word {
    int language; // in the language id table
    QString text;
};

struct RawEntry {
    QStringList cells;     // by column, for languages whose column was known when it was read
    QList<Word> elsewhere; // the others, placed once every identifier is known
    QString page;          // KVTML 1: the lesson number
};

struct Lesson {
    QString name;
    QString number; // KVTML 1
};

// At most this many languages are told apart; a translation into yet another one is dropped,
// as the ten kept languages are far fewer.
constexpr int kMaxLanguageIds = 64;
// At most this many lessons are read; the containers beyond give their entries no page.
constexpr qsizetype kMaxLessons = 8 * DictionaryModel::MaxEntryCount;
// At most this many references from lessons to entries are kept: more than every entry in a few
// lessons, and a bound on what a file can make the reader hold.
constexpr qsizetype kMaxLessonReferences = 8 * DictionaryModel::MaxEntryCount;

class KvtmlReader
{
public:
    explicit KvtmlReader(QByteArrayView bytes, XmlScanner::Encoding encoding = XmlScanner::Encoding::AsDeclared)
        : m_xml(bytes, encoding)
    {
    }

    ImportResult<ImportedDictionary> read()
    {
        ImportResult<ImportedDictionary> result;
        const XmlScanner::Token first = m_xml.next();
        if (first == XmlScanner::Token::EndDocument) {
            result.error = ImportError::at(ImportError::Reason::Empty);
            return result;
        }
        if (first != XmlScanner::Token::StartElement) {
            result.error = xmlError();
            return result;
        }
        if (m_xml.name() != "kvtml") {
            result.error = ImportError::at(ImportError::Reason::NotKvtml, m_xml.lineNumber(), m_xml.columnNumber(),
                                           QString::fromUtf8(m_xml.name().first(std::min<qsizetype>(m_xml.name().size(), 80))));
            return result;
        }
        const QString version = m_xml.attribute("version").trimmed();
        if (version.isEmpty() || version.startsWith(u'1')) {
            readVersion1();
        } else if (version.startsWith(u'2')) {
            readVersion2();
        } else {
            result.error = ImportError::at(ImportError::Reason::UnsupportedVersion, m_xml.lineNumber(),
                                           m_xml.columnNumber(), u"kvtml"_s, version.left(20));
            return result;
        }
        // The rest of the document must be well-formed too.
        while (!m_xml.hasError() && m_xml.next() != XmlScanner::Token::EndDocument) {
        }
        if (m_xml.hasError()) {
            result.error = xmlError();
            return result;
        }
        if (!m_version1 && m_declared.empty()) {
            result.error = ImportError::at(ImportError::Reason::NoLanguages, 0, 0, u"identifiers"_s, {});
            return result;
        }
        if (m_version1 && m_version1Width == 0) { // no <o> or <t> at all
            result.error = ImportError::at(ImportError::Reason::Empty);
            return result;
        }
        result.value = assemble();
        return result;
    }

private:
    ImportError xmlError() const
    {
        if (m_xml.declaresEntities())
            return ImportError::at(ImportError::Reason::DeclaredEntities, m_xml.lineNumber(), m_xml.columnNumber());
        ImportError error = ImportError::at(ImportError::Reason::NotWellFormed, m_xml.lineNumber(), m_xml.columnNumber(),
                                            m_xml.problemName(), m_xml.problemExpected());
        error.problem = m_xml.problem();
        return error;
    }

    // The next element inside the one that was open at depth parent; false at its end.
    bool nextChild(int parent)
    {
        while (true) {
            switch (m_xml.next()) {
            case XmlScanner::Token::StartElement:
                if (m_xml.depth() == parent + 1)
                    return true;
                m_xml.skipElement();
                break;
            case XmlScanner::Token::EndElement:
                if (m_xml.depth() < parent)
                    return false;
                break;
            case XmlScanner::Token::Text:
                break;
            case XmlScanner::Token::EndDocument:
            case XmlScanner::Token::Invalid:
                return false;
            }
        }
    }

    void count(NotKept kind, int n = 1) { m_notKept[size_t(kind)] += n; }

    // Counts an element of this kind when it holds something, and goes past it.
    void countIfFilled(NotKept kind)
    {
        if (!m_xml.readElementText().trimmed().isEmpty())
            count(kind);
    }

    // The elements of this name inside the current one, counted, and past it.
    int countInside(QByteArrayView name)
    {
        const int inside = m_xml.depth();
        int found = 0;
        while (true) {
            const XmlScanner::Token token = m_xml.next();
            if (token == XmlScanner::Token::StartElement && m_xml.name() == name)
                ++found;
            else if ((token == XmlScanner::Token::EndElement && m_xml.depth() < inside)
                     || token == XmlScanner::Token::Invalid || token == XmlScanner::Token::EndDocument)
                return found;
        }
    }

    // A grade that holds any number but 0, in its text or its attributes, is something learnt.
    void countGrade()
    {
        const auto learnt = [](auto text) {
            return std::any_of(text.begin(), text.end(), [](auto c) { return c >= '1' && c <= '9'; });
        };
        const QList<QByteArrayView> attributes = m_xml.rawAttributeValues();
        const bool inAttributes = std::any_of(attributes.begin(), attributes.end(), learnt);
        if (learnt(m_xml.readElementText()) || inAttributes)
            count(NotKept::Grades);
    }

    // The column of a language known when its word is read: a declared identifier among the
    // first ten. 0 when the column is not known yet or there is none.
    int knownColumn(int language) const
    {
        return size_t(language) < m_columnOfLanguage.size() ? m_columnOfLanguage[size_t(language)] : 0;
    }

    void readVersion2()
    {
        const int root = m_xml.depth();
        while (nextChild(root)) {
            const QByteArrayView name = m_xml.name();
            if (name == "identifiers")
                readIdentifiers();
            else if (name == "entries")
                readEntries();
            else if (name == "lessons")
                readLessons();
            else if (name == "wordtypes")
                count(NotKept::WordTypes, countInside("entry"));
            else if (name == "synonym" || name == "antonym" || name == "falsefriend")
                count(NotKept::RelatedWords, countInside("pair"));
            else
                m_xml.skipElement();
        }
    }

    void readIdentifiers()
    {
        const int identifiers = m_xml.depth();
        while (nextChild(identifiers)) {
            if (m_xml.name() != "identifier") {
                m_xml.skipElement();
                continue;
            }
            QByteArray id = m_xml.rawAttribute("id").trimmed().toByteArray();
            if (id.isEmpty())
                id = QByteArray::number(m_identifierCount);
            ++m_identifierCount;
            QString name;
            QString locale;
            const int identifier = m_xml.depth();
            while (nextChild(identifier)) {
                if (m_xml.name() == "name")
                    name = m_xml.readElementText();
                else if (m_xml.name() == "locale")
                    locale = m_xml.readElementText();
                else
                    m_xml.skipElement();
            }
            const int known = m_languages.find(id);
            if (known != IdTable::NotFound && isDeclared(known)) {
                count(NotKept::RepeatedLanguages);
                continue;
            }
            if (known == IdTable::NotFound && m_languages.size() >= kMaxLanguageIds) {
                ++m_untoldLanguages;
                continue;
            }
            const int language = m_languages.insert(id);
            m_declared.push_back(language);
            m_nameOf.insert(language, name.trimmed().isEmpty() ? locale.trimmed() : name.trimmed());
            // Words read from now on go straight into the columns of the first ten languages,
            // which no later identifier can move.
            if (int(m_declared.size()) <= MaxImportedLanguages && m_entries.isEmpty()) {
                if (m_columnOfLanguage.size() <= size_t(language))
                    m_columnOfLanguage.resize(size_t(language) + 1, 0);
                m_columnOfLanguage[size_t(language)] = int(m_declared.size());
            }
        }
    }

    bool isDeclared(int language) const
    {
        return std::find(m_declared.begin(), m_declared.end(), language) != m_declared.end();
    }

    // The word of a translation or of KVTML 1's <o> and <t>, at its column or kept aside.
    void addWord(RawEntry &entry, int language, QString text)
    {
        const int column = knownColumn(language);
        if (column > 0) {
            if (entry.cells.size() <= column)
                entry.cells.resize(MaxImportedLanguages + 1);
            // The first translation into a language counts.
            if (entry.cells.at(column).isEmpty())
                entry.cells[column] = std::move(text);
            return;
        }
        for (const Word &word : std::as_const(entry.elsewhere)) {
            if (word.language == language)
                return;
        }
        entry.elsewhere.append({language, std::move(text)});
    }

    void readEntries()
    {
        const int entries = m_xml.depth();
        while (nextChild(entries)) {
            if (m_xml.name() != "entry") {
                m_xml.skipElement();
                continue;
            }
            if (m_entries.size() >= DictionaryModel::MaxEntryCount) {
                ++m_droppedEntries;
                m_xml.skipElement();
                continue;
            }
            const QByteArrayView id = m_xml.rawAttribute("id").trimmed();
            const int index = int(m_entries.size());
            if (!id.isEmpty() && m_entryIds.find(id) == IdTable::NotFound) {
                m_entryIds.insert(id);
                m_entryOfId.push_back(index);
            }
            RawEntry entry;
            const int inEntry = m_xml.depth();
            while (nextChild(inEntry)) {
                if (m_xml.name() == "translation")
                    readTranslation(entry);
                else
                    m_xml.skipElement();
            }
            m_entries.append(std::move(entry));
        }
    }

    void readTranslation(RawEntry &entry)
    {
        const QByteArrayView id = m_xml.rawAttribute("id").trimmed();
        int language = m_languages.find(id);
        if (language == IdTable::NotFound && m_languages.size() < kMaxLanguageIds)
            language = m_languages.insert(id);
        QString text;
        bool hasText = false;
        const int translation = m_xml.depth();
        while (nextChild(translation)) {
            const QByteArrayView name = m_xml.name();
            if (name == "text") {
                text = m_xml.readElementText();
                hasText = true;
            } else if (name == "comment") {
                countIfFilled(NotKept::Comments);
            } else if (name == "pronunciation") {
                countIfFilled(NotKept::Pronunciations);
            } else if (name == "example") {
                countIfFilled(NotKept::Examples);
            } else if (name == "paraphrase") {
                countIfFilled(NotKept::Paraphrases);
            } else if (name == "image") {
                countIfFilled(NotKept::Pictures);
            } else if (name == "sound") {
                countIfFilled(NotKept::Sounds);
            } else if (name == "grade") {
                countGrade();
            } else if (name == "multiplechoice") {
                countIfFilled(NotKept::MultipleChoice);
            } else if (name == "conjugation") {
                countIfFilled(NotKept::Conjugations);
            } else if (name == "comparison") {
                countIfFilled(NotKept::Comparisons);
            } else if (name == "synonym" || name == "antonym" || name == "falsefriend") {
                countIfFilled(NotKept::RelatedWords);
            } else {
                m_xml.skipElement();
            }
        }
        if (language == IdTable::NotFound) {
            m_moreLanguages = m_moreLanguages || !text.isEmpty();
            return;
        }
        if (hasText)
            addWord(entry, language, std::move(text));
    }

    void addLessonReference(QByteArrayView entry, int lesson)
    {
        if (m_lessonReferences.size() < kMaxLessonReferences && !entry.isEmpty())
            m_lessonReferences.append({entry.toByteArray(), lesson});
    }

    // Lessons and the containers inside them, without recursion, so that deeply nested lessons
    // cannot exhaust the stack. Also the lessons of early KVTML 2 files: <lesson> with <name> and
    // one <entryid> per entry.
    void readLessons()
    {
        const int base = m_xml.depth();
        std::vector<std::pair<int, int>> open; // depth and lesson of each open container
        while (true) {
            const XmlScanner::Token token = m_xml.next();
            if (token == XmlScanner::Token::Invalid || token == XmlScanner::Token::EndDocument)
                return;
            if (token == XmlScanner::Token::EndElement) {
                if (m_xml.depth() < base)
                    return;
                if (!open.empty() && open.back().first > m_xml.depth())
                    open.pop_back();
                continue;
            }
            if (token != XmlScanner::Token::StartElement)
                continue;
            const QByteArrayView name = m_xml.name();
            if ((name == "container" || name == "lesson") && m_lessons.size() < kMaxLessons) {
                open.emplace_back(m_xml.depth(), int(m_lessons.size()));
                m_lessons.append(Lesson{});
            } else if (open.empty() || name == "container" || name == "lesson") {
                m_xml.skipElement();
            } else if (name == "name" && m_xml.depth() == open.back().first + 1) {
                m_lessons[open.back().second].name = m_xml.readElementText();
            } else if (name == "entry") {
                addLessonReference(m_xml.rawAttribute("id").trimmed(), open.back().second);
                m_xml.skipElement();
            } else if (name == "entryid") {
                addLessonReference(m_xml.readElementText().trimmed().toUtf8(), open.back().second);
            } else {
                m_xml.skipElement();
            }
        }
    }

    // KVTML 1: <e m="lesson"> entries of an <o> (the first language) and <t> elements (the
    // others, in order), their languages named by the attribute l, and <lesson> with a <desc
    // no="n"> per lesson. Its attributes r, p, x, g, y and s, a, f hold a remark, a
    // pronunciation, an example, grades, a word type and related words.
    void readVersion1()
    {
        m_version1 = true;
        const int root = m_xml.depth();
        while (nextChild(root)) {
            const QByteArrayView name = m_xml.name();
            if (name == "e")
                readVersion1Entry();
            else if (name == "lesson")
                readVersion1Lessons();
            else
                m_xml.skipElement();
        }
    }

    void countVersion1Attributes()
    {
        const auto filled = [this](QByteArrayView name) { return !m_xml.rawAttribute(name).trimmed().isEmpty(); };
        if (filled("r"))
            count(NotKept::Comments);
        if (filled("p"))
            count(NotKept::Pronunciations);
        if (filled("x"))
            count(NotKept::Examples);
        if (filled("y"))
            count(NotKept::WordTypes);
        if (filled("s") || filled("a") || filled("f"))
            count(NotKept::RelatedWords);
        const QByteArrayView grade = m_xml.rawAttribute("g");
        if (std::any_of(grade.begin(), grade.end(), [](char c) { return c >= '1' && c <= '9'; }))
            count(NotKept::Grades);
    }

    void readVersion1Entry()
    {
        if (m_entries.size() >= DictionaryModel::MaxEntryCount) {
            ++m_droppedEntries;
            m_xml.skipElement();
            return;
        }
        RawEntry entry;
        entry.page = m_xml.attribute("m").trimmed();
        int position = 0;
        const int inEntry = m_xml.depth();
        while (nextChild(inEntry)) {
            const QByteArrayView name = m_xml.name();
            if (name != "o" && name != "t") {
                m_xml.skipElement();
                continue;
            }
            const int column = position++;
            countVersion1Attributes();
            const QString locale = m_xml.attribute("l").trimmed();
            QString text;
            const int word = m_xml.depth();
            while (true) {
                const XmlScanner::Token token = m_xml.next();
                if (token == XmlScanner::Token::Text && m_xml.depth() == word) {
                    m_xml.appendText(text);
                } else if (token == XmlScanner::Token::StartElement) {
                    const QByteArrayView inner = m_xml.name();
                    if (inner == "conjugation")
                        countIfFilled(NotKept::Conjugations);
                    else if (inner == "comparison")
                        countIfFilled(NotKept::Comparisons);
                    else if (inner == "multiplechoice")
                        countIfFilled(NotKept::MultipleChoice);
                    else
                        m_xml.skipElement();
                } else if ((token == XmlScanner::Token::EndElement && m_xml.depth() < word)
                           || token == XmlScanner::Token::Invalid || token == XmlScanner::Token::EndDocument) {
                    break;
                }
            }
            m_version1Width = std::max(m_version1Width, column + 1);
            if (column >= MaxImportedLanguages)
                continue;
            if (m_version1Names.size() <= column)
                m_version1Names.resize(column + 1);
            if (m_version1Names.at(column).isEmpty())
                m_version1Names[column] = locale;
            if (entry.cells.size() <= column + 1)
                entry.cells.resize(MaxImportedLanguages + 1);
            entry.cells[column + 1] = std::move(text);
        }
        m_entries.append(std::move(entry));
    }

    void readVersion1Lessons()
    {
        const int lessons = m_xml.depth();
        while (nextChild(lessons)) {
            if (m_xml.name() != "desc") {
                m_xml.skipElement();
                continue;
            }
            const QString number = m_xml.attribute("no").trimmed();
            if (m_lessons.size() < kMaxLessons)
                m_lessons.append(Lesson{m_xml.readElementText(), number});
            else
                m_xml.skipElement();
        }
    }

    // A lesson named as this program names a page's lesson: one of its lesson words, a blank and
    // the page ("Page 7", "Pagina 12a"). The page, or nothing.
    static std::optional<QString> pageInName(const QString &name, const QStringList &lessonWords)
    {
        for (const QString &word : lessonWords) {
            if (name.size() > word.size() + 1 && name.startsWith(word, Qt::CaseInsensitive)
                && name.at(word.size()) == u' ')
                return name.mid(word.size() + 1);
        }
        return std::nullopt;
    }

    // "Lesson 3" gives 3; a name of another shape gives nothing.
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

    // The page of each lesson. Lessons named as this program names them ("Page 7") give those
    // pages as written. Otherwise, when every lesson is named by a word and a number and no
    // number repeats, the numbers are the pages; else the lessons are numbered in order.
    QStringList lessonPages() const
    {
        const QStringList words = pageLessonWords();
        QStringList pages;
        for (const Lesson &lesson : m_lessons) {
            const std::optional<QString> page = pageInName(lesson.name, words);
            if (!page)
                break;
            pages.append(*page);
        }
        if (pages.size() == m_lessons.size())
            return pages;
        pages.clear();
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
            pages.append(m_version1 && !m_lessons.at(i).number.isEmpty() ? m_lessons.at(i).number
                                                                         : QString::number(i + 1));
        return pages;
    }

    // The columns of the languages: the declared identifiers in order, then the ids that only
    // translations use, in the order they first appear; ten at most.
    std::vector<int> assembleColumns(ImportedDictionary &dictionary)
    {
        std::vector<int> columnOf(size_t(m_languages.size()), 0);
        QSet<int> placed;
        int languages = 0;
        const auto place = [&](int language, const QString &name) {
            if (languages < MaxImportedLanguages) {
                columnOf[size_t(language)] = ++languages;
                dictionary.languages.append(name);
            } else {
                ++dictionary.droppedLanguages;
            }
        };
        for (const int language : m_declared)
            place(language, m_nameOf.value(language));
        for (const RawEntry &entry : std::as_const(m_entries)) {
            for (const Word &word : entry.elsewhere) {
                if (!isDeclared(word.language) && !placed.contains(word.language)) {
                    placed.insert(word.language);
                    place(word.language, QString()); // named as new languages are
                }
            }
        }
        dictionary.droppedLanguages += m_untoldLanguages;
        if (dictionary.droppedLanguages == 0 && m_moreLanguages)
            dictionary.droppedLanguages = 1;
        return columnOf;
    }

    ImportedDictionary assemble()
    {
        ImportedDictionary dictionary;
        dictionary.droppedEntries = m_droppedEntries;
        dictionary.notKept = m_notKept;
        dictionary.windowsBytes = m_xml.windowsBytes();
        qsizetype cells;
        std::vector<int> columnOf;
        if (m_version1) {
            const int kept = std::min(m_version1Width, MaxImportedLanguages);
            dictionary.droppedLanguages = m_version1Width - kept;
            m_version1Names.resize(kept);
            dictionary.languages = m_version1Names;
            cells = kept + 1;
        } else {
            columnOf = assembleColumns(dictionary);
            cells = dictionary.languages.size() + 1;
        }

        const QStringList pages = lessonPages();
        std::vector<int> lessonOfEntry(size_t(m_entries.size()), -1);
        for (const auto &[id, lesson] : std::as_const(m_lessonReferences)) {
            const int known = m_entryIds.find(id);
            if (known == IdTable::NotFound)
                continue;
            const int entry = m_entryOfId[size_t(known)];
            if (lessonOfEntry[size_t(entry)] < 0)
                lessonOfEntry[size_t(entry)] = lesson; // an entry in several lessons keeps the first
        }
        QHash<QString, QString> pageOfNumber; // KVTML 1: a lesson's number to its page
        if (m_version1) {
            for (qsizetype i = 0; i < m_lessons.size(); ++i)
                pageOfNumber.insert(m_lessons.at(i).number, pages.at(i));
        }

        dictionary.entries.reserve(m_entries.size());
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            RawEntry &raw = m_entries[i];
            QStringList entry = std::move(raw.cells);
            entry.resize(cells);
            if (m_version1) {
                if (!raw.page.isEmpty() && raw.page != u"0")
                    entry[0] = pageOfNumber.value(raw.page, raw.page);
            } else if (const int lesson = lessonOfEntry[size_t(i)]; lesson >= 0) {
                entry[0] = pages.at(lesson);
            }
            for (Word &word : raw.elsewhere) {
                const int column = columnOf[size_t(word.language)];
                if (column > 0 && entry.at(column).isEmpty())
                    entry[column] = std::move(word.text);
            }
            dictionary.entries.append(std::move(entry));
        }
        return dictionary;
    }

    XmlScanner m_xml;
    bool m_version1 = false;
    IdTable m_languages;              // every language id seen, declared or used
    std::vector<int> m_declared;      // the declared ones, in order
    QHash<int, QString> m_nameOf;     // their headings
    std::vector<int> m_columnOfLanguage; // columns known while reading (see readIdentifiers)
    int m_identifierCount = 0;
    int m_untoldLanguages = 0;    // identifiers beyond kMaxLanguageIds
    bool m_moreLanguages = false; // words in languages beyond kMaxLanguageIds
    IdTable m_entryIds;
    std::vector<int> m_entryOfId;
    QList<RawEntry> m_entries;
    int m_droppedEntries = 0;
    QList<Lesson> m_lessons;
    QList<std::pair<QByteArray, int>> m_lessonReferences;
    std::array<int, NotKeptKinds> m_notKept{};
    QStringList m_version1Names;
    int m_version1Width = 0;
};

// A document in UTF-16 (by its byte-order mark) as UTF-8; nothing for any other.
std::optional<QByteArray> fromUtf16(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return decodeText(bytes).text.toUtf8();
    return std::nullopt;
}

} // namespace

namespace {

// Appends the text as XML character data: markup characters escaped, a carriage return as a
// character reference (XML readers turn a literal CR LF into LF), and the characters no word
// list keeps (see isKeptCharacter) left out, as every word-list format leaves them out.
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
        } else if (!c.isSurrogate() && isKeptCharacter(c.unicode())) {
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

// A page as a lesson's place: whole numbers by value ("7" before "12"), before any other page
// text; pages that compare alike in this way, such as "7" and "07", by first appearance.
struct PageKey {
    bool isNumber = false;
    QString digits; // without leading zeros
    qsizetype firstSeen = 0;

    bool operator<(const PageKey &other) const
    {
        if (isNumber != other.isNumber)
            return isNumber;
        if (isNumber && digits.size() != other.digits.size())
            return digits.size() < other.digits.size();
        if (isNumber && digits != other.digits)
            return digits < other.digits;
        return firstSeen < other.firstSeen;
    }
};

PageKey pageKey(const QString &page, qsizetype row)
{
    PageKey key;
    key.firstSeen = row;
    const QString trimmed = page.trimmed();
    if (trimmed.isEmpty() || !std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return key;
    qsizetype zeros = 0;
    while (zeros + 1 < trimmed.size() && trimmed.at(zeros) == u'0')
        ++zeros;
    key.isNumber = true;
    key.digits = trimmed.mid(zeros);
    return key;
}

} // namespace

ImportResult<ImportedDictionary> parseKvtml(QByteArrayView bytes)
{
    if (const std::optional<QByteArray> utf8 = fromUtf16(bytes))
        return KvtmlReader(*utf8, XmlScanner::Encoding::Utf8).read();
    ImportResult<ImportedDictionary> read = KvtmlReader(bytes).read();
    if (read.ok() || read.error->problem != XmlProblem::Encoding)
        return read;
    // A document in an encoding the reader does not know itself: converted to UTF-8 first.
    QStringDecoder decoder(read.error->element.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return read;
    const QByteArray utf8 = QString(decoder(bytes)).toUtf8();
    return KvtmlReader(utf8, XmlScanner::Encoding::Utf8).read();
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
        // The KDE trainers show the flag and offer the keyboard of the locale.
        const QString locale = languageCode(headers.at(i + 1));
        if (!locale.isEmpty())
            appendElement(out, u"   ", u"locale", locale);
        out += u"  </identifier>\n";
    }
    out += u" </identifiers>\n <entries>\n";

    // One lesson per page text; each holds its entries in list order.
    std::map<PageKey, QList<qsizetype>> lessons;
    QHash<QString, PageKey> keyOfPage;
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
        if (page.isEmpty())
            continue;
        auto known = keyOfPage.constFind(page);
        if (known == keyOfPage.cend())
            known = keyOfPage.insert(page, pageKey(page, row));
        lessons[*known].append(row);
    }
    out += u" </entries>\n <lessons>\n";
    for (const auto &[key, rows] : lessons) {
        out += u"  <container>\n";
        appendElement(out, u"   ", u"name", QString(lessonWord + u' ' + entries.at(rows.constFirst()).at(0)));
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
