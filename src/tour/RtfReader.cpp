// SPDX-License-Identifier: GPL-3.0-or-later
#include "tour/RtfReader.h"

#include "platform/Windows1252.h"
#include "tour/Twips.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>
#include <initializer_list>

namespace Tour {

namespace {

// Destinations whose content is never shown. Any group starting with \* is skipped as well.
constexpr std::initializer_list<const char *> SkippedDestinations = {
    "fonttbl", "filetbl", "stylesheet", "listtable", "listoverridetable", "revtbl", "rsidtbl",
    "info", "pict", "object", "objdata", "nonshppict", "shp", "shpinst", "shppict", "result",
    "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
    "footnote", "annotation", "atnid", "atnauthor", "fldinst", "datafield", "xe", "tc", "txe",
    "bkmkstart", "bkmkend", "themedata", "colorschememapping", "datastore", "latentstyles",
    "generator", "xmlnstbl", "mmathPr", "pgdsctbl", "userprops", "template", "do",
};

constexpr int MaxColors = 256;
constexpr int MaxParameter = 1'000'000'000;
constexpr int MaxIndent = 14400; // twips: ten inches
// The document is laid out in pixels; the pages are designed for a screen of 96 dots per inch.
constexpr int PageDpi = 96;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool is(QByteArrayView word, const char *name)
{
    return word == QByteArrayView(name);
}

bool isOn(bool hasParameter, int parameter)
{
    return !hasParameter || parameter != 0;
}

bool startsAsRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith(QByteArrayView("{\\rtf"));
}

// Text inserted into a QTextDocument must not contain the characters it uses for its own
// structure (frame and object markers), control characters or half surrogate pairs.
QString cleaned(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
            continue;
        }
        if (c.isSurrogate()) {
            out.append(QChar::ReplacementCharacter);
            continue;
        }
        const char16_t u = c.unicode();
        if (u == '\t' || u == QChar::LineSeparator) {
            out.append(c);
            continue;
        }
        if (u == QChar::ParagraphSeparator) {
            out.append(QChar(QChar::LineSeparator));
            continue;
        }
        if (c.category() == QChar::Other_Control || QChar::isNonCharacter(u)
            || u == QChar::ObjectReplacementCharacter)
            continue;
        out.append(c);
    }
    return out;
}

} // namespace

bool RtfReader::read(QByteArrayView data, QTextDocument *document)
{
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    const bool rtf = startsAsRtf(data);
    if (rtf) {
        RtfReader reader(document);
        reader.parse(data);
    }
    document->setUndoRedoEnabled(undo);
    return rtf;
}

RtfReader::RtfReader(QTextDocument *document)
    : m_cursor(document)
{
}

void RtfReader::parse(QByteArrayView data)
{
    m_data = data;
    m_pos = 0;
    m_cursor.beginEditBlock();
    // Text outside the outermost group is not part of the document.
    while (m_pos < m_data.size() && m_data[m_pos] != '{')
        ++m_pos;
    while (m_pos < m_data.size() && !m_finished) {
        const char c = m_data[m_pos++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            if (!closeGroup())
                m_finished = true;
            break;
        case '\\':
            parseControl();
            break;
        case '\r':
        case '\n':
            break;
        default:
            textByte(static_cast<unsigned char>(c));
            break;
        }
    }
    finish();
    m_cursor.endEditBlock();
}

void RtfReader::parseControl()
{
    if (m_pos >= m_data.size())
        return;
    if (!isLetter(m_data[m_pos])) {
        controlSymbol(m_data[m_pos++]);
        return;
    }
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && isLetter(m_data[m_pos]))
        ++m_pos;
    const QByteArrayView word = m_data.sliced(start, m_pos - start);

    bool negative = false;
    if (m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    bool hasParameter = false;
    int parameter = 0;
    while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
        hasParameter = true;
        // Clamped rather than overflowing: no value we understand comes near the limit.
        if (parameter < MaxParameter / 10)
            parameter = parameter * 10 + (m_data[m_pos] - '0');
        ++m_pos;
    }
    if (negative)
        parameter = -parameter;
    if (m_pos < m_data.size() && m_data[m_pos] == ' ')
        ++m_pos;
    controlWord(word, hasParameter, parameter);
}

void RtfReader::openGroup()
{
    flush();
    m_fallbackLeft = 0;
    if (m_skippedDepth > 0 || int(m_groups.size()) >= MaxDepth) {
        ++m_skippedDepth;
        return;
    }
    if (m_groups.empty())
        m_groups.emplace_back();
    else
        m_groups.push_back(m_groups.back());
}

bool RtfReader::closeGroup()
{
    flush();
    m_fallbackLeft = 0;
    if (m_skippedDepth > 0) {
        --m_skippedDepth;
        return true;
    }
    if (m_groups.size() <= 1)
        return false;
    m_groups.pop_back();
    return true;
}

bool RtfReader::showsText() const
{
    return m_skippedDepth == 0 && !m_groups.empty() && m_groups.back().destination == Destination::Text;
}

void RtfReader::controlWord(QByteArrayView word, bool hasParameter, int parameter)
{
    if (m_groups.empty() || m_skippedDepth > 0)
        return;

    // \bin is followed by raw bytes, which must be stepped over wherever it appears, or the
    // bytes would be read as braces and text.
    if (is(word, "bin")) {
        if (hasParameter && parameter > 0)
            m_pos += std::min<qsizetype>(parameter, m_data.size() - m_pos);
        return;
    }
    if (state().destination == Destination::Skipped)
        return;

    if (state().destination == Destination::ColorTable) {
        const int component = std::clamp(parameter, 0, 255);
        if (is(word, "red"))
            m_red = component;
        else if (is(word, "green"))
            m_green = component;
        else if (is(word, "blue"))
            m_blue = component;
        else
            return;
        m_colorSet = true;
        return;
    }

    for (const char *name : SkippedDestinations) {
        if (is(word, name)) {
            flush();
            state().destination = Destination::Skipped;
            return;
        }
    }
    if (is(word, "colortbl")) {
        flush();
        state().destination = Destination::ColorTable;
        m_colors.clear();
        m_red = m_green = m_blue = 0;
        m_colorSet = false;
        return;
    }

    if (is(word, "par") || is(word, "sect") || is(word, "page")) {
        endParagraph();
    } else if (is(word, "line")) {
        appendCharacter(QChar(QChar::LineSeparator));
    } else if (is(word, "tab")) {
        appendCharacter(QLatin1Char('\t'));
    } else if (is(word, "u")) {
        if (parameter >= -32768 && parameter <= 65535)
            appendCharacter(QChar(char16_t(parameter < 0 ? parameter + 65536 : parameter)));
        m_fallbackLeft = state().unicodeSkip;
    } else if (is(word, "uc")) {
        state().unicodeSkip = std::clamp(parameter, 0, 16);
    } else if (is(word, "emdash")) {
        appendCharacter(QChar(0x2014));
    } else if (is(word, "endash")) {
        appendCharacter(QChar(0x2013));
    } else if (is(word, "bullet")) {
        appendCharacter(QChar(0x2022));
    } else if (is(word, "lquote")) {
        appendCharacter(QChar(0x2018));
    } else if (is(word, "rquote")) {
        appendCharacter(QChar(0x2019));
    } else if (is(word, "ldblquote")) {
        appendCharacter(QChar(0x201C));
    } else if (is(word, "rdblquote")) {
        appendCharacter(QChar(0x201D));
    } else if (is(word, "emspace") || is(word, "enspace")) {
        appendCharacter(QLatin1Char(' '));
    } else {
        // What remains changes the format: the pending text keeps the format it was typed in.
        flush();
        GroupState &s = state();
        if (is(word, "b"))
            s.bold = isOn(hasParameter, parameter);
        else if (is(word, "i"))
            s.italic = isOn(hasParameter, parameter);
        else if (is(word, "ul"))
            s.underline = isOn(hasParameter, parameter);
        else if (is(word, "ulnone"))
            s.underline = false;
        else if (is(word, "strike"))
            s.strikeOut = isOn(hasParameter, parameter);
        else if (is(word, "fs"))
            s.halfPoints = (hasParameter && parameter > 0) ? std::clamp(parameter, 2, 400) : 24;
        else if (is(word, "cf"))
            s.colorIndex = parameter;
        else if (is(word, "plain")) {
            s.bold = s.italic = s.underline = s.strikeOut = false;
            s.halfPoints = 24;
            s.colorIndex = 0;
        } else if (is(word, "pard")) {
            s.alignment = Qt::AlignLeft;
            s.leftIndent = s.firstIndent = s.spaceBefore = s.spaceAfter = 0;
        } else if (is(word, "li"))
            s.leftIndent = std::clamp(parameter, 0, MaxIndent);
        else if (is(word, "fi"))
            s.firstIndent = std::clamp(parameter, -MaxIndent, MaxIndent);
        else if (is(word, "sb"))
            s.spaceBefore = std::clamp(parameter, 0, MaxIndent);
        else if (is(word, "sa"))
            s.spaceAfter = std::clamp(parameter, 0, MaxIndent);
        else if (is(word, "ql"))
            s.alignment = Qt::AlignLeft;
        else if (is(word, "qc"))
            s.alignment = Qt::AlignHCenter;
        else if (is(word, "qr"))
            s.alignment = Qt::AlignRight;
        else if (is(word, "qj"))
            s.alignment = Qt::AlignJustify;
    }
}

void RtfReader::controlSymbol(char symbol)
{
    if (m_groups.empty() || m_skippedDepth > 0)
        return;
    switch (symbol) {
    case '\'':
        hexCharacter();
        return;
    case '*':
        flush();
        state().destination = Destination::Skipped;
        return;
    case '\r':
    case '\n':
        // A backslash before a line end is the old spelling of \par.
        if (state().destination == Destination::Text)
            endParagraph();
        return;
    case '\\':
    case '{':
    case '}':
        textByte(static_cast<unsigned char>(symbol));
        return;
    case '~':
        appendCharacter(QChar(QChar::Nbsp));
        return;
    case '_':
        appendCharacter(QChar(0x2011));
        return;
    default:
        // \- (optional hyphen), \| and \: show nothing.
        return;
    }
}

void RtfReader::hexCharacter()
{
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_pos < m_data.size()) {
        const int digit = hexValue(m_data[m_pos]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        ++digits;
        ++m_pos;
    }
    if (digits == 0)
        return;
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    if (showsText())
        appendCharacter(QChar(Windows1252::decodeTable()[static_cast<unsigned char>(value)]));
}

void RtfReader::textByte(unsigned char byte)
{
    if (m_groups.empty() || m_skippedDepth > 0)
        return;
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    switch (state().destination) {
    case Destination::Text:
        appendCharacter(QChar(Windows1252::decodeTable()[byte]));
        break;
    case Destination::ColorTable:
        colorTableByte(char(byte));
        break;
    case Destination::Skipped:
        break;
    }
}

void RtfReader::colorTableByte(char byte)
{
    if (byte != ';')
        return;
    if (m_colors.size() < MaxColors)
        m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorSet = false;
}

void RtfReader::appendCharacter(QChar character)
{
    if (showsText())
        m_pending.append(character);
}

void RtfReader::endParagraph()
{
    if (!showsText())
        return;
    flush();
    m_cursor.setBlockFormat(blockFormat());
    m_cursor.insertBlock(blockFormat(), charFormat());
}

void RtfReader::flush()
{
    if (m_pending.isEmpty())
        return;
    const QString text = cleaned(m_pending);
    m_pending.clear();
    if (!text.isEmpty() && !m_groups.empty())
        m_cursor.insertText(text, charFormat());
}

void RtfReader::finish()
{
    flush();
    if (!m_groups.empty())
        m_cursor.setBlockFormat(blockFormat());
}

QTextCharFormat RtfReader::charFormat() const
{
    const GroupState &s = m_groups.back();
    QTextCharFormat format;
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    format.setFontStrikeOut(s.strikeOut);
    format.setFontPointSize(s.halfPoints / 2.0);
    if (s.colorIndex >= 0 && s.colorIndex < m_colors.size() && m_colors.at(s.colorIndex).isValid())
        format.setForeground(m_colors.at(s.colorIndex));
    return format;
}

QTextBlockFormat RtfReader::blockFormat() const
{
    const GroupState &s = m_groups.back();
    QTextBlockFormat format;
    format.setAlignment(s.alignment);
    format.setLeftMargin(twipsToPixels(s.leftIndent, PageDpi));
    format.setTextIndent(twipsToPixels(s.firstIndent, PageDpi));
    format.setTopMargin(twipsToPixels(s.spaceBefore, PageDpi));
    format.setBottomMargin(twipsToPixels(s.spaceAfter, PageDpi));
    return format;
}

} // namespace Tour
