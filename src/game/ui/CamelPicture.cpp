// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ui/CamelPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace CamelPicture {

QPixmap camel(int lane, int size, qreal devicePixelRatio)
{
    static const QColor cloths[] = {QColor(200, 40, 40), QColor(40, 90, 200), QColor(30, 140, 60),
                                    QColor(150, 60, 170), QColor(230, 130, 20)};
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QColor hide(196, 150, 88);
    const QColor outline(110, 75, 35);
    p.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Legs first, so the body covers their tops.
    p.setBrush(hide);
    const qreal legs[] = {11.0, 14.0, 21.0, 24.0};
    for (qreal x : legs)
        p.drawRoundedRect(QRectF(x, 18.0, 2.2, 12.0), 1.0, 1.0);

    // Body with its hump, neck and head; the head looks to the left, where the finish is.
    QPainterPath body;
    body.moveTo(9.0, 17.0);
    body.cubicTo(9.0, 12.0, 12.0, 11.0, 14.0, 11.0);
    body.cubicTo(15.0, 5.0, 22.0, 5.0, 23.0, 11.0);
    body.cubicTo(26.0, 11.0, 28.5, 13.0, 28.0, 17.0);
    body.lineTo(28.5, 21.0);          // the tail
    body.lineTo(27.0, 18.5);
    body.cubicTo(25.0, 21.0, 12.0, 21.5, 9.0, 17.0);
    body.closeSubpath();

    QPainterPath neck;
    neck.moveTo(11.0, 15.0);
    neck.cubicTo(8.0, 14.0, 7.0, 10.0, 6.5, 7.0);
    neck.lineTo(3.0, 7.5);             // the muzzle
    neck.cubicTo(1.5, 7.5, 1.5, 5.0, 3.0, 4.5);
    neck.cubicTo(5.0, 3.5, 8.0, 3.0, 9.0, 4.5);
    neck.cubicTo(10.0, 8.0, 11.0, 11.0, 14.0, 12.0);
    neck.closeSubpath();

    p.drawPath(neck.united(body));

    // The saddle cloth over the hump.
    p.setBrush(cloths[((lane % 5) + 5) % 5]);
    p.drawRoundedRect(QRectF(15.0, 11.0, 8.0, 6.0), 1.5, 1.5);

    // Eye and ear.
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(QPointF(5.5, 5.2), 0.7, 0.7);
    p.drawEllipse(QPointF(8.2, 3.4), 0.8, 0.6);
    return pixmap;
}

} // namespace CamelPicture
