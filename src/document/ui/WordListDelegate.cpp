// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ui/WordListDelegate.h"

#include "document/DictionaryModel.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace {

// Letters that need no shaping: Latin, Greek and Cyrillic, without combining marks.
bool isPlain(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u < 0x0300) || (u >= 0x0370 && u < 0x0483)
                           || (u >= 0x048a && u < 0x0530);
        if (!plain)
            return false;
    }
    return true;
}

// Shaped once: the line tells whether the word fits, and a word that fits is drawn from it.
void drawLaidOut(QPainter *painter, const QString &text, const QStyleOptionViewItem &option, const QRect &room)
{
    QTextLayout layout(text, option.font, painter->device());
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(oneLine);
    layout.setCacheEnabled(true); // else the glyphs go at endLayout and drawing shapes them again
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid() && line.naturalTextWidth() <= room.width()) {
        layout.draw(painter, QPointF(room.left(), room.top() + (room.height() - line.height()) / 2));
        return;
    }
    painter->setFont(option.font);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      option.fontMetrics.elidedText(text, Qt::ElideRight, room.width()));
}

} // namespace

void WordListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DictionaryModel *>(index.model());
    if (!model) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    // The selection is the only background a word list has.
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    // The cell's text where the dictionary holds it, without a copy.
    const QStringView word = model->cells().view(index.row(), index.column());
    if (!word.isEmpty()) {
        const QString text = QString::fromRawData(reinterpret_cast<const QChar *>(word.data()), word.size());
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        painter->save();
        painter->setClipRect(option.rect);
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        if (!drawPlain(painter, text, option.font, room))
            drawLaidOut(painter, text, option, room);
        painter->restore();
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

bool WordListDelegate::drawPlain(QPainter *painter, const QString &text, const QFont &font, const QRect &room) const
{
    if (!isPlain(text))
        return false;
    if (!m_rawFont.isValid() || m_rawFontOf != font) {
        m_rawFont = QRawFont::fromFont(font);
        m_rawFontOf = font;
    }
    if (!m_rawFont.isValid())
        return false;
    const QList<quint32> glyphs = m_rawFont.glyphIndexesForString(text);
    // A letter the font lacks is left to the layout, which finds it in another font.
    if (glyphs.size() != text.size() || glyphs.contains(0u))
        return false;
    const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    if (x > room.width())
        return false; // the layout elides it
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    run.setUnderline(font.underline());
    run.setStrikeOut(font.strikeOut());
    run.setOverline(font.overline());
    const qreal height = m_rawFont.ascent() + m_rawFont.descent();
    painter->drawGlyphRun(QPointF(room.left(), room.top() + (room.height() - height) / 2 + m_rawFont.ascent()), run);
    return true;
}
