// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/IconCachingStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

IconCachingStyle::IconCachingStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void IconCachingStyle::install()
{
    if (qobject_cast<IconCachingStyle *>(QApplication::style()))
        return;
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new IconCachingStyle(base));
}

QIcon IconCachingStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Asked with an option, an icon may depend on it; those are made every time.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    const int key = int(icon) * 2 + (direction == Qt::RightToLeft ? 1 : 0);
    if (const auto it = m_icons.constFind(key); it != m_icons.cend())
        return *it;
    const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    m_icons.insert(key, made);
    return made;
}
