// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style with its standard icons made once: every child window would otherwise
// load the pictures of its system menu and its title-bar buttons again from the style's
// resources when it is made and when it is maximised.
class IconCachingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Puts the style over the application's current one, once.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    explicit IconCachingStyle(QStyle *base);

    mutable QHash<int, QIcon> m_icons;
};
