// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ImportedDictionary.h"
#include "document/TextDecoding.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <vector>

// A pull reader of XML for word-list files, over the bytes of the whole file, fast enough for a
// dictionary of 10 000 entries in ten languages in a few tens of milliseconds: it builds no tree
// and makes a string only of the text a caller asks for.
//
// It reads elements, attributes, character data, the five predefined entities, character
// references and CDATA sections, and skips comments, processing instructions and the document
// type. It checks what a word list's reader needs to trust the file: tags nest and match, the
// document has one outermost element and nothing after it, attributes are quoted, references
// are known. Entities declared in the document type are not expanded: declaring one stops the
// reading (DeclaredEntities), so no file can expand to more than its own size.
//
// The text is UTF-8 (with or without a byte-order mark), read as decodeUtf8 reads it, so a byte
// of another code page in it is one Windows-1252 character; a document that declares ISO-8859-1
// or Windows-1252 is read in that code page. Characters that no word list keeps (see
// isKeptCharacter) are left out of the text, and line ends are LF, as XML requires.
class XmlScanner
{
public:
    enum class Token { StartElement, EndElement, Text, EndDocument, Invalid };

    // A bound on what a file can make the scanner hold: elements nested deeper are an error,
    // and attributes of a tag beyond these many are read but not kept.
    static constexpr int MaxDepth = 10000;
    static constexpr int MaxAttributes = 64;

    // AsDeclared reads the bytes in the encoding the declaration names; Utf8 reads them as UTF-8
    // whatever it names (for a document already converted).
    enum class Encoding { AsDeclared, Utf8 };

    explicit XmlScanner(QByteArrayView bytes, Encoding encoding = Encoding::AsDeclared);

    Token next();

    // The element of a StartElement or EndElement.
    QByteArrayView name() const { return m_name; }
    // The value of an attribute of the StartElement, as raw text and as a string ("" if none).
    QByteArrayView rawAttribute(QByteArrayView name) const;
    QString attribute(QByteArrayView name) const;
    // The raw values of all attributes of the StartElement.
    QList<QByteArrayView> rawAttributeValues() const;

    // Appends the character data of a Text token.
    void appendText(QString &out) const;

    // After a StartElement: all the text up to its end (nested elements' text included), and the
    // scanner on its EndElement.
    QString readElementText();
    // After a StartElement: on to its EndElement.
    void skipElement();
    // The number of elements open.
    int depth() const { return int(m_open.size()); }

    bool hasError() const { return m_problem != XmlProblem::None || m_declaredEntities; }
    XmlProblem problem() const { return m_problem; }
    bool declaresEntities() const { return m_declaredEntities; }
    // What the problem names: the element or entity, and for a mismatched tag the one expected.
    QString problemName() const { return m_problemName; }
    QString problemExpected() const { return m_problemExpected; }
    // 1-based line and column of the error, or of the current token; the column in characters.
    qint64 lineNumber() const;
    qint64 columnNumber() const;

    // The bytes read as Windows-1252 in a document that is meant to be UTF-8 throughout.
    qsizetype windowsBytes() const { return m_windowsBytes; }

private:
    struct Attribute {
        QByteArrayView name;
        QByteArrayView value;
    };

    Token fail(XmlProblem problem, qsizetype at, QByteArrayView name = {}, QByteArrayView expected = {});
    bool readProlog();
    bool skipDoctype();
    Token readStartTag();
    Token readEndTag();
    // Appends raw character data, resolving references; false on a bad reference.
    bool appendDecoded(QString &out, QByteArrayView raw, bool cdata) const;
    void appendBytes(QString &out, QByteArrayView raw) const;
    bool checkReferences(QByteArrayView raw, qsizetype at);
    qsizetype find(QByteArrayView what, qsizetype from) const;

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    qsizetype m_tokenStart = 0;
    qsizetype m_errorAt = -1;
    Token m_token = Token::Invalid;
    QByteArrayView m_name;
    QByteArrayView m_text;
    bool m_textIsCdata = false;
    bool m_textNeedsWork = false; // references, CR or characters to leave out
    QVarLengthArray<Attribute, 8> m_attributes;
    std::vector<QByteArrayView> m_open;
    bool m_pendingEnd = false; // an empty element's end, given after its start
    bool m_rootDone = false;
    bool m_beforeRoot = true; // no element has started yet
    bool m_windows1252 = false; // the document's code page instead of UTF-8
    bool m_validUtf8 = true;
    qsizetype m_windowsBytes = 0;
    QByteArrayView m_declaredEncoding;
    XmlProblem m_problem = XmlProblem::None;
    bool m_declaredEntities = false;
    QString m_problemName;
    QString m_problemExpected;
    bool m_started = false;
    Encoding m_encoding = Encoding::AsDeclared;
};
