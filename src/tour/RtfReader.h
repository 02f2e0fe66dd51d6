// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QString>
#include <QTextCursor>

#include <vector>

class QTextDocument;

namespace Tour {

// Turns the part of RTF that the tour pages use into a QTextDocument: groups, paragraphs, bold,
// italic, underline, strike-out, font size, the colour table and \cf, alignment, indents and
// paragraph spacing, \'hh in
// Windows-1252, \uN with its fallback, \line, \tab and the escaped characters. Destinations it
// does not know (\*, fonttbl, stylesheet, info, pict, ...) are skipped whole, and so is anything
// else it cannot show.
//
// The input comes from a file, so the reader assumes nothing about it: one pass over the bytes
// without recursion, a bounded group depth (deeper groups are skipped), and every read checked
// against the end of the input.
class RtfReader
{
public:
    // Groups nested deeper than this are skipped with everything inside them.
    static constexpr int MaxDepth = 64;

    // Replaces the content of document with the RTF text in data. Returns false, leaving the
    // document empty, when data does not start with "{\rtf".
    static bool read(QByteArrayView data, QTextDocument *document);

private:
    enum class Destination {
        Text,
        ColorTable,
        Skipped,
    };

    struct GroupState {
        Destination destination = Destination::Text;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        int halfPoints = 24;
        int colorIndex = 0;
        int unicodeSkip = 1;
        Qt::Alignment alignment = Qt::AlignLeft;
        int leftIndent = 0; // twips, like the three below
        int firstIndent = 0;
        int spaceBefore = 0;
        int spaceAfter = 0;
    };

    explicit RtfReader(QTextDocument *document);

    void parse(QByteArrayView data);
    void parseControl();
    void openGroup();
    bool closeGroup();
    void controlWord(QByteArrayView word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void hexCharacter();
    void textByte(unsigned char byte);
    void appendCharacter(QChar character);
    void colorTableByte(char byte);
    void endParagraph();
    void flush();
    void finish();

    GroupState &state() { return m_groups.back(); }
    bool showsText() const;
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;

    QTextCursor m_cursor;
    QByteArrayView m_data;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_groups;
    int m_skippedDepth = 0; // groups opened beyond MaxDepth and not yet closed
    bool m_finished = false;
    int m_fallbackLeft = 0; // characters of a \uN fallback still to skip
    QString m_pending;      // text not yet inserted, all in the current format
    QList<QColor> m_colors; // an invalid colour is "auto"
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorSet = false;
};

} // namespace Tour
