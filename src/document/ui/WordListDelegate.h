// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRawFont>
#include <QStyledItemDelegate>

// Paints the cells of a word list: the selection's background, then the word in one line, left
// and centred in height, elided at the right only when it does not fit, and the focus frame.
// The words are drawn from where the dictionary holds them. A word of plain letters is drawn
// from the font's glyphs and advances without being shaped; any other is laid out once. The
// standard delegate lays every cell out two or three times to place and elide it.
class WordListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Draws text from the font's own glyphs when every letter is a plain one the font has and
    // the word fits; false (nothing drawn) otherwise.
    bool drawPlain(QPainter *painter, const QString &text, const QFont &font, const QRect &room) const;

    mutable QFont m_rawFontOf;
    mutable QRawFont m_rawFont;
};
