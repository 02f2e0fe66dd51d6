// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>

class QWidget;

// Window layouts are designed in twips for an 8-point system font. The metrics scale them by
// how much taller the font in use is, so captions fit and the proportions stay.
class DialogMetrics
{
public:
    explicit DialogMetrics(const QWidget *widget);
    int px(double twips) const;

private:
    double m_scale = 1.0;
};

// A new child widget of parent with the object name that tests and settings find it by.
template<typename T>
T *named(QWidget *parent, QAnyStringView name)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}
