// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ui/AppIcons.h"

#include <QHash>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(0x2b, 0x4a, 0x7a);
const QColor kCover(0x3b, 0x6e, 0xb4);
const QColor kPaper(0xfb, 0xfb, 0xf4);
const QColor kLine(0x8a, 0x9b, 0xb5);
const QColor kTick(0x2e, 0x8b, 0x3a);

// Drawing happens on a 256 × 256 grid scaled to the wanted size; small sizes leave out the
// finest strokes so the shapes stay readable.
QImage canvas(int size, QPainter &p)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    return image;
}

qreal stroke(int size, qreal design)
{
    // Never thinner than about one device pixel.
    return std::max(design, 256.0 / size);
}

void wordLines(QPainter &p, int size, qreal left, qreal right, qreal top, qreal gap, int count)
{
    p.setPen(QPen(kLine, stroke(size, 8), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * gap), QPointF(right - (i % 2) * 18, top + i * gap));
}

void book(QPainter &p, int size, const QRectF &area)
{
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal x = area.left();
    const qreal y = area.top();
    const QPen outline(kInk, stroke(size, w / 24), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Cover behind the pages.
    p.setPen(outline);
    p.setBrush(kCover);
    p.drawRoundedRect(QRectF(x, y + h * 0.10, w, h * 0.90), w * 0.06, w * 0.06);

    // Two pages that curve up towards the spine.
    const qreal mid = x + w / 2;
    for (int side : {-1, 1}) {
        QPainterPath page;
        const qreal outer = mid + side * w * 0.45;
        page.moveTo(mid, y + h * 0.14);
        page.cubicTo(mid + side * w * 0.15, y, outer - side * w * 0.10, y + h * 0.02, outer, y + h * 0.06);
        page.lineTo(outer, y + h * 0.86);
        page.cubicTo(outer - side * w * 0.10, y + h * 0.82, mid + side * w * 0.15, y + h * 0.84, mid, y + h * 0.94);
        page.closeSubpath();
        p.setBrush(kPaper);
        p.setPen(outline);
        p.drawPath(page);
    }
    if (size >= 32) {
        const int lines = size >= 64 ? 4 : 3;
        const qreal gap = h * 0.62 / lines;
        wordLines(p, size, x + w * 0.12, mid - w * 0.08, y + h * 0.30, gap, lines);
        wordLines(p, size, mid + w * 0.08, x + w * 0.88, y + h * 0.30, gap, lines);
    }
}

const int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program icon at its usual sizes, each drawn when it is first asked for (window frames ask
// for one or two), and scaled and shaded for other sizes and modes as an icon of those pictures.
class ProgramIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).actualSize(size, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kProgramIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }

private:
    // The picture a size is made from: the smallest drawn size that is not smaller, or the
    // largest.
    const QIcon &iconFor(const QSize &size)
    {
        const int wanted = std::max(size.width(), size.height());
        int drawn = kProgramIconSizes[std::size(kProgramIconSizes) - 1];
        for (int candidate : kProgramIconSizes) {
            if (candidate >= wanted) {
                drawn = candidate;
                break;
            }
        }
        auto found = m_drawn.find(drawn);
        if (found == m_drawn.end())
            found = m_drawn.insert(drawn, QIcon(QPixmap::fromImage(AppIcons::programImage(drawn))));
        return *found;
    }

    QHash<int, QIcon> m_drawn;
};

} // namespace

namespace AppIcons {

QImage programImage(int size)
{
    QPainter p;
    QImage image = canvas(size, p);
    book(p, size, QRectF(12, 40, 232, 180));

    // The tick of a right answer, on a round badge.
    p.setPen(QPen(Qt::white, stroke(size, 10)));
    p.setBrush(kTick);
    p.drawEllipse(QPointF(196, 196), 52, 52);
    p.setPen(QPen(Qt::white, stroke(size, 18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF() << QPointF(172, 198) << QPointF(190, 218) << QPointF(222, 176));
    p.end();
    return image;
}

QImage documentImage(int size)
{
    QPainter p;
    QImage image = canvas(size, p);

    QPainterPath sheet;
    sheet.moveTo(40, 12);
    sheet.lineTo(166, 12);
    sheet.lineTo(216, 62);
    sheet.lineTo(216, 244);
    sheet.lineTo(40, 244);
    sheet.closeSubpath();
    const QPen outline(kInk, stroke(size, 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(kPaper);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(166, 12);
    fold.lineTo(166, 62);
    fold.lineTo(216, 62);
    p.setBrush(kLine.lighter(140));
    p.drawPath(fold);

    if (size >= 24) {
        // Two columns of words, like the word list.
        const int lines = size >= 48 ? 5 : 3;
        wordLines(p, size, 64, 118, 88, 100.0 / lines + 8, lines);
        wordLines(p, size, 134, 192, 88, 100.0 / lines + 8, lines);
    }
    book(p, size, QRectF(104, 150, 132, 100));
    p.end();
    return image;
}

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

QList<int> themeSizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

} // namespace AppIcons
