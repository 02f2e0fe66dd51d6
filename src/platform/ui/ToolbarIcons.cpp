// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/ToolbarIcons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(0x2b, 0x4a, 0x7a);
const QColor kPaper(0xfb, 0xfb, 0xf4);
const QColor kAccent(0xd9, 0x8c, 0x1f);

QPixmap canvas()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void sheet(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
}

void lines(QPainter &p, qreal left, qreal right, qreal top, int count)
{
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 5), QPointF(right, top + i * 5));
}

QPixmap draw(const QString &key)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    if (key == QLatin1String("New")) {
        sheet(p, QRectF(7, 3, 18, 26));
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 19), QPointF(22, 29));
        p.drawLine(QPointF(17, 24), QPointF(27, 24));
    } else if (key == QLatin1String("Open")) {
        p.setBrush(kAccent.lighter(150));
        p.drawRect(QRectF(3, 8, 24, 19));
        p.setBrush(kAccent);
        QPolygonF flap;
        flap << QPointF(3, 27) << QPointF(9, 14) << QPointF(30, 14) << QPointF(26, 27);
        p.drawPolygon(flap);
    } else if (key == QLatin1String("Save")) {
        p.setBrush(kInk.lighter(160));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.drawRect(QRectF(8, 18, 16, 10));
    } else if (key == QLatin1String("Print")) {
        sheet(p, QRectF(9, 3, 14, 10));
        p.setBrush(kInk.lighter(160));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 19, 14, 10));
    } else if (key == QLatin1String("Test")) {
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
        p.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(9, 16) << QPointF(14, 22) << QPointF(24, 9));
    } else if (key == QLatin1String("Learn")) {
        // A word card and the arrow of its coming back.
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(3, 9, 17, 20), 2, 2);
        lines(p, 7, 16, 16, 3);
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(15, 3, 13, 13), 90 * 16, 270 * 16);
        p.drawPolyline(QPolygonF() << QPointF(17, 1) << QPointF(21.5, 3) << QPointF(18, 7));
    } else if (key == QLatin1String("Options")) {
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 16), 11, 11);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 16), 4, 4);
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(0, -11), QPointF(0, -14));
            p.restore();
        }
    } else if (key == QLatin1String("Help")) {
        // The question mark is drawn, not written: a font of its own would be loaded for it at
        // every start.
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(QPen(kPaper, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath hook;
        hook.moveTo(11.5, 12.5);
        hook.cubicTo(11.5, 6.5, 21, 6.5, 21, 12);
        hook.cubicTo(21, 15.5, 16, 16, 16, 19.5);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 24.5), 2, 2);
    } else if (key == QLatin1String("AddLanguage")) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 5, 8, 22));
        p.drawRect(QRectF(11, 5, 8, 22));
        p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(25, 10), QPointF(25, 22));
        p.drawLine(QPointF(19, 16), QPointF(31, 16));
    } else if (key == QLatin1String("Cut")) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(9, 24), 5, 5);
        p.drawEllipse(QPointF(23, 24), 5, 5);
        p.drawLine(QPointF(12, 20), QPointF(24, 3));
        p.drawLine(QPointF(20, 20), QPointF(8, 3));
    } else if (key == QLatin1String("Copy")) {
        sheet(p, QRectF(4, 3, 16, 20));
        sheet(p, QRectF(12, 9, 16, 20));
        lines(p, 15, 24, 16, 3);
    } else if (key == QLatin1String("Paste")) {
        p.setBrush(kAccent.lighter(130));
        p.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        p.setBrush(kInk);
        p.drawRect(QRectF(11, 2, 8, 6));
        sheet(p, QRectF(13, 12, 15, 17));
    } else if (key == QLatin1String("Find")) {
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(13, 13), 9, 9);
        p.drawLine(QPointF(20, 20), QPointF(29, 29));
    } else if (key == QLatin1String("Delete")) {
        p.setPen(QPen(QColor(0xb8, 0x2c, 0x2c), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    } else if (key == QLatin1String("Undo")) {
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath arc;
        arc.moveTo(9, 14);
        arc.cubicTo(14, 6, 28, 8, 27, 20);
        arc.cubicTo(26, 26, 20, 28, 16, 27);
        p.drawPath(arc);
        p.drawPolyline(QPolygonF() << QPointF(5, 7) << QPointF(9, 14) << QPointF(16, 12));
    } else if (key == QLatin1String("Symbols")) {
        // An e with a diaeresis, drawn like the question mark above.
        p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath letter;
        letter.moveTo(9, 19);
        letter.lineTo(23, 19);
        letter.cubicTo(23, 14, 20, 11.5, 16, 11.5);
        letter.cubicTo(11.5, 11.5, 9, 15, 9, 19.5);
        letter.cubicTo(9, 24.5, 12, 27.5, 16.5, 27.5);
        letter.cubicTo(19.5, 27.5, 21.5, 26.5, 23, 25);
        p.drawPath(letter);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(12, 6.5), 2, 2);
        p.drawEllipse(QPointF(20, 6.5), 2, 2);
    } else if (key == QLatin1String("AddEntry")) {
        p.setPen(QPen(kAccent.darker(120), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
    }
    return pixmap;
}

QString themeName(const QString &key)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("New"), QStringLiteral("document-new")},
        {QStringLiteral("Open"), QStringLiteral("document-open")},
        {QStringLiteral("Save"), QStringLiteral("document-save")},
        {QStringLiteral("Print"), QStringLiteral("document-print")},
        {QStringLiteral("Options"), QStringLiteral("preferences-system")},
        {QStringLiteral("Help"), QStringLiteral("help-contents")},
        {QStringLiteral("Cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("Copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("Paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("Find"), QStringLiteral("edit-find")},
        {QStringLiteral("Delete"), QStringLiteral("edit-delete")},
        {QStringLiteral("Undo"), QStringLiteral("edit-undo")},
        {QStringLiteral("AddEntry"), QStringLiteral("list-add")},
    };
    return names.value(key);
}

} // namespace

namespace ToolbarIcons {

QIcon forKey(const QString &key)
{
    // Each picture is made once a run: the icon theme first, and drawn only where it has none.
    static QHash<QString, QIcon> made;
    static const bool cleared = [] {
        qAddPostRoutine([] { made.clear(); }); // the pixmaps go before the application does
        return true;
    }();
    Q_UNUSED(cleared);
    if (const auto it = made.constFind(key); it != made.cend())
        return *it;
    const QString name = themeName(key);
    const QIcon icon = !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon(draw(key));
    made.insert(key, icon);
    return icon;
}

QIcon addEntry()
{
    return forKey(QStringLiteral("AddEntry"));
}

} // namespace ToolbarIcons
