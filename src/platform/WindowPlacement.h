#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a window with a stored place goes so that the user can reach it: a place that would
// leave it (mostly) off every screen, or its title bar out of sight, is moved onto the screen it
// overlaps most (the nearest one when it overlaps none). A window that shows at least half of
// itself with its top edge on a screen stays where it was put.
namespace WindowPlacement {

// stored: the stored frame in pixels; its size may be empty or negative. screens: the available
// areas (for a child window: the inside of its frame). minimum: the smallest usable size. The
// size is at least minimum, and a moved window is made no larger than its screen (which wins
// over minimum on a tiny screen). No screen: stored with its size made at least minimum.
QRect onScreen(const QRect &stored, const QList<QRect> &screens, const QSize &minimum);

} // namespace WindowPlacement
