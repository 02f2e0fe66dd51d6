// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ui/AboutPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap canvas(QSize size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A camel seen from the side, facing left, standing with its feet at (x, y).
void camelSilhouette(QPainter &p, qreal x, qreal y, qreal s)
{
    QPainterPath path;
    path.moveTo(x + 0.0 * s, y - 11.0 * s);
    path.lineTo(x + 2.0 * s, y - 12.5 * s);
    path.lineTo(x + 4.0 * s, y - 12.0 * s);
    path.cubicTo(x + 4.5 * s, y - 9.0 * s, x + 5.0 * s, y - 8.0 * s, x + 7.0 * s, y - 8.0 * s);
    path.cubicTo(x + 8.0 * s, y - 13.0 * s, x + 13.0 * s, y - 13.0 * s, x + 14.0 * s, y - 8.0 * s);
    path.cubicTo(x + 16.0 * s, y - 8.0 * s, x + 17.0 * s, y - 6.0 * s, x + 16.5 * s, y - 4.5 * s);
    path.lineTo(x + 15.5 * s, y);
    path.lineTo(x + 14.5 * s, y);
    path.lineTo(x + 14.5 * s, y - 4.0 * s);
    path.lineTo(x + 8.0 * s, y - 4.0 * s);
    path.lineTo(x + 7.5 * s, y);
    path.lineTo(x + 6.5 * s, y);
    path.lineTo(x + 6.0 * s, y - 5.0 * s);
    path.cubicTo(x + 4.0 * s, y - 6.0 * s, x + 3.0 * s, y - 9.0 * s, x + 2.5 * s, y - 10.0 * s);
    path.lineTo(x + 0.2 * s, y - 9.8 * s);
    path.closeSubpath();
    p.drawPath(path);
}

void star(QPainter &p, QPointF centre, qreal r)
{
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - r);
    path.quadTo(centre, QPointF(centre.x() + r, centre.y()));
    path.quadTo(centre, QPointF(centre.x(), centre.y() + r));
    path.quadTo(centre, QPointF(centre.x() - r, centre.y()));
    path.quadTo(centre, QPointF(centre.x(), centre.y() - r));
    p.drawPath(path);
}

} // namespace

namespace AboutPictures {

QPixmap scene(QSize size, qreal ratio)
{
    QPixmap pixmap = canvas(size, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient sky(0, 0, 0, h * 0.6);
    sky.setColorAt(0.0, QColor(28, 38, 92));
    sky.setColorAt(0.55, QColor(120, 96, 160));
    sky.setColorAt(1.0, QColor(250, 190, 120));
    p.fillRect(QRectF(0, 0, w, h), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    for (const QPointF &at : {QPointF(w * 0.35, h * 0.06), QPointF(w * 0.62, h * 0.10), QPointF(w * 0.85, h * 0.05),
                              QPointF(w * 0.12, h * 0.14), QPointF(w * 0.75, h * 0.20)})
        star(p, at, 2.5);

    // The low sun over the horizon.
    QRadialGradient glow(QPointF(w * 0.70, h * 0.52), w * 0.25);
    glow.setColorAt(0.0, QColor(255, 220, 120, 220));
    glow.setColorAt(1.0, QColor(255, 220, 120, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(w * 0.70, h * 0.52), w * 0.25, w * 0.25);
    p.setBrush(QColor(255, 196, 80));
    p.drawEllipse(QPointF(w * 0.70, h * 0.52), w * 0.09, w * 0.09);

    // Dunes, far to near.
    QPainterPath far;
    far.moveTo(0, h * 0.58);
    far.cubicTo(w * 0.25, h * 0.48, w * 0.50, h * 0.62, w * 0.75, h * 0.54);
    far.cubicTo(w * 0.88, h * 0.50, w, h * 0.55, w, h * 0.55);
    far.lineTo(w, h);
    far.lineTo(0, h);
    far.closeSubpath();
    p.setBrush(QColor(214, 160, 92));
    p.drawPath(far);

    QPainterPath near;
    near.moveTo(0, h * 0.72);
    near.cubicTo(w * 0.30, h * 0.60, w * 0.55, h * 0.66, w * 0.80, h * 0.74);
    near.cubicTo(w * 0.90, h * 0.77, w, h * 0.72, w, h * 0.72);
    near.lineTo(w, h);
    near.lineTo(0, h);
    near.closeSubpath();
    QLinearGradient sand(0, h * 0.6, 0, h);
    sand.setColorAt(0.0, QColor(236, 190, 118));
    sand.setColorAt(1.0, QColor(200, 140, 70));
    p.setBrush(sand);
    p.drawPath(near);

    // The caravan on the far ridge.
    p.setBrush(QColor(70, 44, 40));
    camelSilhouette(p, w * 0.10, h * 0.545, 1.0);
    camelSilhouette(p, w * 0.22, h * 0.525, 0.9);
    camelSilhouette(p, w * 0.33, h * 0.530, 0.8);

    // An open dictionary lying in the sand.
    const QRectF book(w * 0.14, h * 0.74, w * 0.72, h * 0.20);
    const QPointF spine(book.center().x(), book.top() + book.height() * 0.12);
    p.setBrush(QColor(40, 80, 150));
    p.drawRoundedRect(book.adjusted(-3, 4, 3, 6), 3, 3);
    for (int side = 0; side < 2; ++side) {
        QPainterPath page;
        const qreal outer = side == 0 ? book.left() : book.right();
        page.moveTo(spine);
        page.quadTo(QPointF((outer + spine.x()) / 2, book.top() - 4), QPointF(outer, book.top() + 3));
        page.lineTo(outer, book.bottom());
        page.quadTo(QPointF((outer + spine.x()) / 2, book.bottom() - 6), QPointF(spine.x(), book.bottom()));
        page.closeSubpath();
        p.setPen(QPen(QColor(150, 140, 120), 0.8));
        p.setBrush(QColor(252, 248, 236));
        p.drawPath(page);
        p.setPen(QPen(QColor(120, 120, 140), 1.0));
        for (int line = 0; line < 4; ++line) {
            const qreal y = book.top() + book.height() * (0.35 + 0.15 * line);
            const qreal from = side == 0 ? outer + 6 : spine.x() + 6;
            const qreal to = side == 0 ? spine.x() - 6 : outer - 6;
            p.drawLine(QPointF(from, y), QPointF(to - (line % 2) * 8, y));
        }
    }
    return pixmap;
}

} // namespace AboutPictures
