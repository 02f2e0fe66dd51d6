// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Squared distance between the centres, for choosing the nearest screen.
qint64 distance(const QRect &a, const QRect &b)
{
    const qint64 dx = qint64(a.center().x()) - b.center().x();
    const qint64 dy = qint64(a.center().y()) - b.center().y();
    return dx * dx + dy * dy;
}

int clampInto(int position, int length, int start, int available)
{
    if (length >= available)
        return start;
    return std::clamp(position, start, start + available - length);
}

double clamped(double value, double low, double high)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, low, high);
}

} // namespace

namespace WindowPlacement {

QRect fromTwips(double left, double top, double width, double height, double dpi)
{
    const double scale = clamped(dpi, 1.0, 10000.0) / 1440.0;
    auto pixels = [scale](double twips, double low) {
        return int(std::lround(clamped(twips, low, StoredTwipsLimit) * scale));
    };
    return QRect(pixels(left, -StoredTwipsLimit), pixels(top, -StoredTwipsLimit), pixels(width, 0.0),
                 pixels(height, 0.0));
}

QRect onScreen(const QRect &stored, const QList<QRect> &screens, const QSize &minimum)
{
    const QSize size(std::max(stored.width(), minimum.width()), std::max(stored.height(), minimum.height()));
    QRect window(stored.topLeft(), size);
    if (screens.isEmpty())
        return window;

    const QRect *best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect &screen : screens) {
        const qint64 overlap = area(window.intersected(screen));
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = &screen;
        }
    }
    if (best) {
        const bool mostlyShown = bestOverlap * 2 >= area(window);
        const bool topShown = window.top() >= best->top() && window.top() <= best->bottom();
        if (mostlyShown && topShown && window.width() <= best->width() && window.height() <= best->height())
            return window;
    } else {
        qint64 nearest = std::numeric_limits<qint64>::max();
        for (const QRect &screen : screens) {
            if (distance(window, screen) < nearest) {
                nearest = distance(window, screen);
                best = &screen;
            }
        }
    }

    const QSize fitted = size.boundedTo(best->size());
    return QRect(clampInto(window.x(), fitted.width(), best->x(), best->width()),
                 clampInto(window.y(), fitted.height(), best->y(), best->height()), fitted.width(), fitted.height());
}

} // namespace WindowPlacement
